# Precompiled headers for the test programs. Nearly every test file includes GoogleTest
# and a handful of standard headers, and every window test wx as well: parsed once per
# unit, they took about half of each test unit's compile time. Two headers are
# precompiled once per build, one for the headless suites and one with wx's GUI for
# the window suites, and every test program reuses one of them.
set(FW_TEST_PCH_HEADERS
    <algorithm> <atomic> <chrono> <cmath> <cstdint> <cstdlib> <filesystem> <fstream>
    <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string> <thread>
    <vector> <gtest/gtest.h>)
set(FW_TEST_GUI_PCH_HEADERS ${FW_TEST_PCH_HEADERS} <wx/wx.h> <wx/uiaction.h>)

# Clang stamps a precompiled header with its time, which would make every compile that
# uses it a ccache miss; without the stamp ccache can hash the header (with the
# sloppiness that Targets.cmake gives the compiler launcher).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(FW_PCH_OPTIONS -Xclang -fno-pch-timestamp)
endif()

# fw_test_precompiled_headers(target [GUI]): let a test program reuse the precompiled
# header of its kind. The header is built by a program of its own with the
# test programs' options (fw_test_options), so that it is built with the flags and
# macros of every program that reuses it.
function(fw_test_precompiled_headers target)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  if(ARG_GUI)
    set(owner fw_test_pch_gui)
    set(headers ${FW_TEST_GUI_PCH_HEADERS})
  else()
    set(owner fw_test_pch_headless)
    set(headers ${FW_TEST_PCH_HEADERS})
  endif()
  if(NOT TARGET ${owner})
    set(source ${CMAKE_BINARY_DIR}/${owner}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only builds the precompiled header.\nint main() { return 0; }\n")
    # A program like the test programs, so that it is compiled position-independent
    # the same way.
    add_executable(${owner} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(${owner} PRIVATE fw_test_support GTest::gtest)
    if(ARG_GUI)
      target_link_libraries(${owner} PRIVATE fw_wxgui)
    elseif(NOT FW_HEADLESS_ONLY)
      # GCC refuses a header built with a macro that the program lacks, and accepts
      # one built without a macro the program defines that the header never reads:
      # built as for a window program (without wxUSE_GUI=0), the headless header serves
      # the programs with windows too.
      set_property(TARGET ${owner} PROPERTY FW_WX_GUI ON)
    endif()
    fw_test_options(${owner})
    target_compile_options(${owner} PRIVATE ${FW_PCH_OPTIONS})
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  target_compile_options(${target} PRIVATE ${FW_PCH_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()
