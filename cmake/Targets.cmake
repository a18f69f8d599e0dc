# Helpers that every folder's CMakeLists.txt uses, so that warnings, sanitizers and
# include paths are set in one place.
include(${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cmake)
find_program(FW_CCACHE ccache)
if(FW_CCACHE)
  # ccache caches compiles that use a precompiled header only with this sloppiness;
  # set here, it holds in every environment that builds.
  set(FW_CCACHE_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${FW_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${FW_CCACHE_LAUNCHER} CACHE STRING "" FORCE)
  set(CMAKE_C_COMPILER_LAUNCHER ${FW_CCACHE_LAUNCHER} CACHE STRING "" FORCE)
endif()

if(FW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(FW_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

function(fw_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(FW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 at -O3 reports overlapping copies inside std::string concatenation that
    # cannot happen; keep them as warnings rather than failed builds.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
  endif()
endfunction()

# fw_add_folders(a b c): add each folder that has a CMakeLists.txt, in order.
function(fw_add_folders)
  foreach(folder IN LISTS ARGN)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/${folder})
    endif()
  endforeach()
endfunction()

# fw_library(name SOURCES ... LINKS ...): one library of our own code. Includes are
# written from the source root ("platform/base/HResult.h").
function(fw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  fw_set_warnings(${name})
  # Our files share most of their headers: compiled sixteen to a unit, the libraries
  # build in about a quarter of the time. Names private to a file must therefore be
  # unique within its library.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# fw_test_options(target): the compile options of the test programs.
function(fw_test_options target)
  fw_set_warnings(${target})
  # A test's own code runs once per check: optimising it took a quarter of the tests'
  # build time and saved them a few per cent of their run time. The code under test
  # keeps the build's optimisation.
  target_compile_options(${target} PRIVATE -O0)
  # Some libraries' compile flags bring -pthread (which defines _REENTRANT) and some do
  # not; all test programs get it, so that one precompiled header serves them all.
  target_compile_options(${target} PRIVATE -pthread)
  # GCC warns when a class of one file uses a type from another file's unnamed
  # namespace, which only the shared unit of a unity build makes visible.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# fw_test(name SOURCES ... LINKS ... [UI] [OWN_DISPLAY] [SHARDS n]): one GoogleTest
# executable, run by ctest as one test, or as n tests (name.0 .. name.n-1) that each run
# a share of its cases, so that a long window suite keeps within the time limit and
# its shares run side by side. UI tests are labelled "ui". UI tests, and OWN_DISPLAY tests in
# builds with windows, run on a virtual X display of their own with folders of their
# own (tools/with-own-display.sh): real input events move the pointer and focus of the
# whole display, so suites sharing one would disturb each other; with one each they
# run side by side.
function(fw_test name)
  cmake_parse_arguments(ARG "UI;OWN_DISPLAY" "SHARDS" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} fw_test_support GTest::gtest GTest::gmock)
  if(NOT ARG_UI)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(FW_SANITIZE_THREAD)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TsanClockLock.cpp)
  endif()
  fw_test_options(${name})
  # Test files share even more of their headers than the libraries' files do:
  # compiled eight to a unit, those headers are parsed once per unit rather than once
  # per file. Names private to a test file must therefore be unique within its suite.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(ARG_UI)
    fw_test_precompiled_headers(${name} GUI)
  else()
    fw_test_precompiled_headers(${name})
  endif()
  if(ARG_UI OR (ARG_OWN_DISPLAY AND NOT FW_HEADLESS_ONLY))
    set(command bash ${CMAKE_SOURCE_DIR}/tools/with-own-display.sh $<TARGET_FILE:${name}>)
  else()
    set(command ${name})
  endif()
  set(environment "FW_SOURCE_DIR=${CMAKE_SOURCE_DIR};FW_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    if(ARG_SHARDS EQUAL 1)
      set(test ${name})
      set(shard_environment ${environment})
    else()
      set(test ${name}.${shard})
      set(shard_environment "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endif()
    add_test(NAME ${test} COMMAND ${command})
    set_tests_properties(${test} PROPERTIES TIMEOUT 600 ENVIRONMENT "${shard_environment}")
    if(ARG_UI)
      set_tests_properties(${test} PROPERTIES LABELS ui)
    endif()
  endforeach()
endfunction()

# fw_bench(name SOURCES ... LINKS ...): one Google Benchmark executable.
function(fw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  fw_set_warnings(${name})
endfunction()
