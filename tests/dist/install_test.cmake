cmake_minimum_required(VERSION 3.25)

# Installs the build into a fresh prefix and checks what the desktop needs: the program, its desktop entry
# (valid, naming the program and its icon), its AppStream metadata (valid) and the icon at both sizes in the
# hicolor theme, and the manual where the program finds it.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DVALIDATE=desktop-file-validate -DAPPSTREAMCLI=appstreamcli
#         -P install_test.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

if(NOT EXISTS "${PREFIX}/bin/zolt" OR IS_DIRECTORY "${PREFIX}/bin/zolt")
  message(FATAL_ERROR "bin/zolt not installed")
endif()
execute_process(COMMAND test -x "${PREFIX}/bin/zolt" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "bin/zolt is not executable")
endif()

# The manual lies where the program looks for it: ../share/doc/zolt/manual from its folder.
foreach(file index.html en.html manual.css)
  if(NOT EXISTS "${PREFIX}/bin/../share/doc/zolt/manual/${file}")
    message(FATAL_ERROR "the manual's ${file} is not installed beside the program")
  endif()
endforeach()

set(entry "${PREFIX}/share/applications/${APP_ID}.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "desktop entry ${APP_ID}.desktop not installed")
endif()
if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing; scripts/setup.sh installs it (Debian package desktop-file-utils)")
endif()
execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "the desktop entry does not validate:\n${out}")
endif()
file(STRINGS "${entry}" lines ENCODING UTF-8)
foreach(line "Name=Zolt计算器" "Exec=zolt" "Icon=${APP_ID}" "Categories=Utility;Calculator;")
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}")
  endif()
endforeach()

set(metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
if(NOT EXISTS "${metainfo}")
  message(FATAL_ERROR "AppStream metadata ${APP_ID}.metainfo.xml not installed")
endif()
if(NOT APPSTREAMCLI)
  message(FATAL_ERROR "appstreamcli is missing; scripts/setup.sh installs it (Debian package appstream)")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the AppStream metadata does not validate:\n${out}")
endif()

# A PNG's width and height are the two big-endian words after the signature and the IHDR chunk's header.
foreach(size 48 256)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "icon ${size}x${size}/apps/${APP_ID}.png not installed")
  endif()
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 dimensions)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${dimensions}" 0 8 w)
  string(SUBSTRING "${dimensions}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
    message(FATAL_ERROR "icon ${size}x${size} is not a ${size} by ${size} PNG (${signature}, ${w} by ${h})")
  endif()
endforeach()
