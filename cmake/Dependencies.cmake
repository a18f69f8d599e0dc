# Imported targets for the Debian libraries we build on. Their headers are system
# includes so that warnings-as-errors applies to our own code only.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(fw_pkg_target name)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${ARGN})
endfunction()

fw_pkg_target(FW_FFMPEG libavformat libavcodec libavutil libswscale libswresample libavdevice)
fw_pkg_target(FW_AVFILTER libavfilter)
fw_pkg_target(FW_PORTAUDIO portaudio-2.0)
fw_pkg_target(FW_ARCHIVE libarchive)
fw_pkg_target(FW_CAIRO cairo pangocairo)
fw_pkg_target(FW_ZLIB zlib)
# The toolkit's object signals, for the few hooks wx does not offer.
fw_pkg_target(FW_GOBJECT gobject-2.0)
# The native file chooser's parts, found by the tests that click them.
fw_pkg_target(FW_GTK3 gtk+-3.0)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
if(FW_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# wxWidgets through wx-config: wxBase alone for the headless libraries (with
# wxUSE_GUI=0 so that a GUI header there fails to compile), the GUI libraries for
# the windows.
find_program(FW_WX_CONFIG NAMES wx-config REQUIRED)
function(fw_wx_target target libs)
  execute_process(COMMAND ${FW_WX_CONFIG} --cxxflags ${libs}
                  OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${FW_WX_CONFIG} --libs ${libs}
                  OUTPUT_VARIABLE ldflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
  separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
  set(includes "")
  set(definitions "")
  foreach(flag IN LISTS cxxflags)
    if(flag MATCHES "^-I(.*)")
      list(APPEND includes "${CMAKE_MATCH_1}")
    elseif(flag STREQUAL "-DwxUSE_GUI=0")
      # wx-config adds it for "base"; fw_wxbase below sets it only for headless targets.
    elseif(flag MATCHES "^-D(.*)")
      list(APPEND definitions "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${includes})
  target_compile_definitions(${target} INTERFACE ${definitions} ${ARGN})
  target_link_libraries(${target} INTERFACE ${ldflags})
endfunction()

# The GUI guard: headless targets see a folder of stand-ins for the headers of wx's
# GUI library ahead of wx's own, each of which stops the build with a message. The
# GUI headers all reach gdicmn.h or gdiobj.h, so those two catch the ones not listed.
set(FW_WX_GUI_HEADERS gdicmn gdiobj window dc dcmemory dcclient dcgraph graphics image bitmap rawbmp
    colour font pen brush icon region cursor palette settings display)
set(FW_HEADLESS_GUARD_DIR ${CMAKE_BINARY_DIR}/headless-guard)
foreach(header IN LISTS FW_WX_GUI_HEADERS)
  file(CONFIGURE OUTPUT ${FW_HEADLESS_GUARD_DIR}/wx/${header}.h CONTENT
       "#error \"wx/${header}.h belongs to wx's GUI library; headless targets link wxBase only\"\n")
endforeach()

# A target that also links fw_wxgui (directly or through a library) is a GUI target:
# the FW_WX_GUI interface property carries that to it, and wxUSE_GUI=0 is left out.
fw_wx_target(fw_wxbase "base" $<$<NOT:$<BOOL:$<TARGET_PROPERTY:FW_WX_GUI>>>:wxUSE_GUI=0>)
target_include_directories(fw_wxbase BEFORE INTERFACE
                           $<$<NOT:$<BOOL:$<TARGET_PROPERTY:FW_WX_GUI>>>:${FW_HEADLESS_GUARD_DIR}>)
if(NOT FW_HEADLESS_ONLY)
  fw_wx_target(fw_wxgui "std,aui,propgrid,richtext,html,xml")
  set_property(TARGET fw_wxgui PROPERTY INTERFACE_FW_WX_GUI ON)
  set_property(TARGET fw_wxgui APPEND PROPERTY COMPATIBLE_INTERFACE_BOOL FW_WX_GUI)
  # The web view that previews player pages is optional: without it the size dialog
  # is a plain size editor.
  find_library(FW_WX_WEBVIEW_LIBRARY NAMES wx_gtk3u_webview-3.2)
  if(FW_WX_WEBVIEW_LIBRARY)
    fw_wx_target(fw_wxwebview "webview,std" FW_HAVE_WEBVIEW=1)
    message(STATUS "wxWebView found: player previews use it")
  else()
    message(STATUS "wxWebView not found: player previews are off")
  endif()
endif()
