# Installs the build tree into a temporary DESTDIR under two prefixes, compares the installed files
# with the expected list and validates the menu entry and the software-centre metadata.
# -DBUILD=<build tree> -DWORK=<scratch folder> -DEXPECTED=<list> -DVERSION=<project version>
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(id com.example.velmora)
foreach(prefix /usr /opt/velmora)
  set(destdir ${WORK}/destdir)
  file(REMOVE_RECURSE ${destdir})
  run(${CMAKE_COMMAND} -E env DESTDIR=${destdir} ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
  set(root ${destdir}${prefix})

  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${destdir} ${destdir}/*)
  list(SORT installed)
  string(SUBSTRING ${prefix} 1 -1 relative)
  expected_files(${relative}/ expected)
  expect_same_files("The set installed under ${prefix}" "${expected}" "${installed}")

  # The installed program, moved away from its build tree, still answers.
  run(${root}/bin/velmora --version)
  if(NOT output STREQUAL "Velmora ${VERSION}\n")
    fail("${prefix}/bin/velmora --version answered \"${output}\"")
  endif()
endforeach()

# desktop-file-validate ends with 0 on warnings too; anything it prints but hints is a fault.
run(desktop-file-validate ${root}/share/applications/${id}.desktop)
string(REGEX REPLACE "[^\n]*: hint: [^\n]*\n?" "" complaints "${output}")
if(NOT complaints STREQUAL "")
  fail("desktop-file-validate:\n${output}")
endif()
file(READ ${root}/share/applications/${id}.desktop entry)
set(entry "\n${entry}")
foreach(line "Icon=${id}" "Exec=velmora" "StartupWMClass=velmora" "Categories=Education;Math;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    fail("the menu entry lacks the line ${line}")
  endif()
endforeach()
# Portuguese both as the untranslated text and for pt_BR.
foreach(key Name Comment Keywords)
  if(NOT entry MATCHES "\n${key}=[^\n]" OR NOT entry MATCHES "\n${key}\\[pt_BR\\]=[^\n]")
    fail("the menu entry lacks ${key} or ${key}[pt_BR]")
  endif()
endforeach()

# appstreamcli fails on errors; warnings must be absent as well. Infos are allowed.
run(appstreamcli validate --no-net --no-color ${root}/share/metainfo/${id}.metainfo.xml)
if(output MATCHES "(^|\n) *[EW]: ")
  fail("appstreamcli validate:\n${output}")
endif()
file(READ ${root}/share/metainfo/${id}.metainfo.xml metainfo)
foreach(part "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
             "<binary>velmora</binary>" "<release version=\"${VERSION}\""
             "<project_license>MIT AND OFL-1.1</project_license>")
  string(FIND "${metainfo}" "${part}" at)
  if(at EQUAL -1)
    fail("the metainfo lacks ${part}")
  endif()
endforeach()

# Each icon is what its folder says: a square PNG of that size with an alpha channel, or an SVG.
foreach(size 16 24 32 48 64 128 256)
  run(file -b ${root}/share/icons/hicolor/${size}x${size}/apps/${id}.png)
  if(NOT output MATCHES "^PNG image data, ${size} x ${size}, 8-bit/color RGBA")
    fail("the ${size}x${size} icon is ${output}")
  endif()
endforeach()
run(file -b ${root}/share/icons/hicolor/scalable/apps/${id}.svg)
if(NOT output MATCHES "^SVG Scalable Vector Graphics image")
  fail("the scalable icon is ${output}")
endif()
