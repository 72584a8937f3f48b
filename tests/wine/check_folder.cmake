# Installs the Windows build, stripped as the installer and the zip have it, into a folder and
# checks it: exactly the expected files; every DLL that a program or library of the folder imports
# is in the folder or is part of Windows; velmora.exe is a GUI program with the icon and the version.
# -DBUILD=<build tree> -DWORK=<scratch folder> -DVERSION=<project version> -DOBJDUMP=<objdump for PE>
cmake_minimum_required(VERSION 3.22)

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

set(root ${WORK}/Velmora)
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${root} --strip
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  fail("cmake --install failed")
endif()

set(expected
  LICENSE-fonts.txt LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll imageformats/qjpeg.dll
  libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll
  styles/qwindowsvistastyle.dll velmora.exe)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  fail("The folder holds\n  ${installed}\nand should hold\n  ${expected}")
endif()

# What Windows itself provides (Wine has the same).
set(system
  advapi32 authz comdlg32 d2d1 d3d11 d3d9 d3d12 dwmapi dwrite dxgi gdi32 imm32 kernel32 mpr msvcrt netapi32
  ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32)
set(present)
foreach(file ${installed})
  get_filename_component(name ${file} NAME)
  string(TOLOWER ${name} name)
  list(APPEND present ${name})
endforeach()
set(size 0)
foreach(file ${installed})
  file(SIZE ${root}/${file} bytes)
  math(EXPR size "${size} + ${bytes}")
  if(NOT file MATCHES "\\.(exe|dll)$")
    continue()
  endif()
  execute_process(COMMAND ${OBJDUMP} -p ${root}/${file} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("${OBJDUMP} cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  foreach(import ${imports})
    string(REGEX REPLACE "DLL Name: " "" dll "${import}")
    string(TOLOWER ${dll} dll)
    string(REGEX REPLACE "\\.dll$" "" base ${dll})
    if(dll IN_LIST present OR base IN_LIST system OR base MATCHES "^api-ms-win-")
      continue()
    endif()
    fail("${file} imports ${dll}, which is neither in the folder nor part of Windows")
  endforeach()
  if(file STREQUAL "velmora.exe" AND NOT headers MATCHES "Subsystem[\t ]+00000002")
    fail("velmora.exe is not a GUI-subsystem program (it would open a console window)")
  endif()
endforeach()

# Stripped: the compiler's C++ library is 24 MB with its debugging information, about 2 MB without.
file(SIZE ${root}/libstdc++-6.dll bytes)
if(bytes GREATER 4000000)
  fail("libstdc++-6.dll is ${bytes} bytes: not stripped")
endif()
math(EXPR megabytes "(${size} + 524288) / 1048576")
message(STATUS "The folder holds ${megabytes} MB")

# The icon at every size of the icon theme, and the version as Windows shows it.
find_program(WRESTOOL wrestool REQUIRED)
execute_process(COMMAND ${WRESTOOL} --list ${root}/velmora.exe OUTPUT_VARIABLE resources)
string(REGEX MATCHALL "type=icon " icons "${resources}")
list(LENGTH icons count)
if(NOT resources MATCHES "--name='IDI_ICON1'[^\n]*type=group_icon" OR NOT count EQUAL 7)
  fail("velmora.exe lacks its icon (IDI_ICON1 with 7 sizes):\n${resources}")
endif()
execute_process(COMMAND ${WRESTOOL} --extract --raw --type=16 --output=${WORK}/version.res ${root}/velmora.exe)
file(READ ${WORK}/version.res version_hex HEX)
# Strings of the version resource are UTF-16, little-endian.
function(utf16_hex text out)
  set(hex "")
  string(LENGTH "${text}" length)
  math(EXPR last "${length} - 1")
  foreach(i RANGE ${last})
    string(SUBSTRING "${text}" ${i} 1 c)
    string(HEX "${c}" h)
    string(APPEND hex "${h}00")
  endforeach()
  set(${out} ${hex} PARENT_SCOPE)
endfunction()
# Each value follows its name, its terminating zero and the padding to the next four bytes.
foreach(pair "ProductName=Velmora" "ProductVersion=${VERSION}" "FileVersion=${VERSION}"
             "OriginalFilename=velmora.exe")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  utf16_hex("${name}" name_hex)
  utf16_hex("${value}" value_hex)
  string(REGEX MATCH "${name_hex}0000(0000)?${value_hex}0000" match "${version_hex}")
  if(match STREQUAL "")
    fail("the version resource of velmora.exe lacks ${name} ${value}")
  endif()
  string(FIND "${version_hex}" "${match}" at)
  math(EXPR odd "${at} % 2")
  if(odd)
    fail("the version resource of velmora.exe lacks ${name} ${value}")
  endif()
endforeach()
