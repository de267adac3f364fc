# The Debian package: `cpack -G DEB` in a Release build makes
# rankora_<version>_<arch>.deb from the install rules (scripts/package.sh
# does exactly that, with Debian's hardening flags).
#
# Files that come with later work land in the package without touching this
# file, once they exist:
#   - man pages: docs/*.[1-8] and docs/man/*.[1-8], and built ones added with
#     set_property(GLOBAL APPEND PROPERTY RANKORA_MAN_PAGES <file>);
#   - AppStream metadata: *.metainfo.xml and *.appdata.xml under src/, docs/
#     or data/, and built ones in the global property RANKORA_METAINFO_FILES;
#   - translations: *.qm under src/, docs/, data/ or translations/, and built
#     ones in the global property RANKORA_QM_FILES. They go to
#     RANKORA_TRANSLATIONS_DIR, which the window is told as
#     RANKORA_TRANSLATIONS_FROM_PROGRAM (relative to its own folder).
include(GNUInstallDirs)

set(RANKORA_PACKAGE_DOC_DIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/rankora")
set(RANKORA_TRANSLATIONS_DIR "${CMAKE_INSTALL_DATADIR}/rankora/translations")

# Debian's policy: directories 0755, whatever the umask of whoever builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(RANKORA_GZIP gzip)

# Installs `file` gzipped into `destination` under its own name plus ".gz".
# It is compressed at install time, so a file that the build makes in any
# folder is taken as it stands then. -9n, as Debian's policy asks: best
# compression and no time stamp, so the package is reproducible.
function(rankora_install_gzipped file destination)
  if(NOT RANKORA_GZIP)
    message(WARNING "gzip not found: ${file} is not installed")
    return()
  endif()
  get_filename_component(name "${file}" NAME)
  set(compressed "${PROJECT_BINARY_DIR}/gzipped/${destination}/${name}.gz")
  install(CODE "
    file(MAKE_DIRECTORY \"${PROJECT_BINARY_DIR}/gzipped/${destination}\")
    execute_process(COMMAND \"${RANKORA_GZIP}\" -9nc \"${file}\" OUTPUT_FILE \"${compressed}\"
                    COMMAND_ERROR_IS_FATAL ANY)")
  install(FILES "${compressed}" DESTINATION "${destination}")
endfunction()

# What every installation carries for Debian's tools: the copyright notice
# and the change log, in the package's documentation folder. The change log's
# entry is dated with the release date that the window's Information frame
# shows.
# The team's address and site appear only where the build names them.
set(RANKORA_MAINTAINER "The Rankora team")
if(RANKORA_CONTACT)
  string(APPEND RANKORA_MAINTAINER " <${RANKORA_CONTACT}>")
endif()
if(RANKORA_PACKAGE_ADDRESS)
  set(package_address "${RANKORA_PACKAGE_ADDRESS}")
elseif(RANKORA_CONTACT)
  set(package_address "${RANKORA_CONTACT}")
else()
  set(package_address "packages@rankora.invalid")
endif()
set(RANKORA_PACKAGE_MAINTAINER "The Rankora team <${package_address}>")
set(RANKORA_HOME_PAGE_LINE "")
if(RANKORA_HOME_PAGE)
  set(RANKORA_HOME_PAGE_LINE "Home page: ${RANKORA_HOME_PAGE}\n")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in" "${PROJECT_BINARY_DIR}/debian/copyright" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/debian/copyright" DESTINATION "${RANKORA_PACKAGE_DOC_DIR}")
# Programs that read the tables as JSON check them against it.
install(FILES "${PROJECT_SOURCE_DIR}/docs/rankora-tables.schema.json" DESTINATION "${RANKORA_PACKAGE_DOC_DIR}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in" "${PROJECT_BINARY_DIR}/debian/changelog" @ONLY)
rankora_install_gzipped("${PROJECT_BINARY_DIR}/debian/changelog" "${RANKORA_PACKAGE_DOC_DIR}")

# Run at the end of the top-level CMakeLists.txt, so that the properties set
# by any folder are known.
function(rankora_install_optional_files)
  set(roots "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/docs" "${PROJECT_SOURCE_DIR}/data")

  file(GLOB man_pages CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/*.[1-8]" "${PROJECT_SOURCE_DIR}/docs/man/*.[1-8]")
  get_property(built_man_pages GLOBAL PROPERTY RANKORA_MAN_PAGES)
  foreach(page IN LISTS man_pages built_man_pages)
    string(REGEX MATCH "[1-8]$" section "${page}")
    rankora_install_gzipped("${page}" "${CMAKE_INSTALL_MANDIR}/man${section}")
  endforeach()

  set(metainfo_patterns)
  set(qm_patterns "${PROJECT_SOURCE_DIR}/translations/*.qm")
  foreach(root IN LISTS roots)
    list(APPEND metainfo_patterns "${root}/*.metainfo.xml" "${root}/*.appdata.xml")
    list(APPEND qm_patterns "${root}/*.qm")
  endforeach()
  file(GLOB_RECURSE metainfo CONFIGURE_DEPENDS ${metainfo_patterns})
  get_property(built_metainfo GLOBAL PROPERTY RANKORA_METAINFO_FILES)
  if(metainfo OR built_metainfo)
    install(FILES ${metainfo} ${built_metainfo} DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")
  endif()

  file(GLOB_RECURSE translations CONFIGURE_DEPENDS ${qm_patterns})
  get_property(built_translations GLOBAL PROPERTY RANKORA_QM_FILES)
  if(translations OR built_translations)
    install(FILES ${translations} ${built_translations} DESTINATION "${RANKORA_TRANSLATIONS_DIR}")
  endif()
endfunction()
cmake_language(DEFER CALL rankora_install_optional_files)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rankora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Rankora team")
set(CPACK_PACKAGE_CONTACT "${RANKORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "league tables from a cross-table of match results")
set(CPACK_PACKAGE_DESCRIPTION
    "Rankora reads a season's results, kept as a cross-table in a CSV file,
scores every match under one of ten point systems and orders the league by
points, points per game or points ratio. Ties are broken by head-to-head
mini-tables, goal average, goal difference, goals scored, wins, away wins,
a ranking given in the file and drawing lots.

It prints the essential, standard and full tables and the cross-table by
positions, and writes each as a TXT and a CSV file. The package holds the
window program, rankora, and rankora-cli, which makes the same tables from
the command line, for scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(RANKORA_HOME_PAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RANKORA_HOME_PAGE}")
endif()
# The libraries the two programs link, with their versions, as dpkg-shlibdeps
# reads them from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libxlsxwriter is loaded when a workbook is written, not linked, so
# dpkg-shlibdeps cannot see it: its dependency is the one its own package
# declares for programs that link it.
find_program(RANKORA_DPKG_QUERY dpkg-query)
if(RANKORA_DPKG_QUERY AND RANKORA_XLSXWRITER_RUNTIME)
  file(REAL_PATH ${RANKORA_XLSXWRITER_RUNTIME} xlsxwriter_file)
  execute_process(COMMAND ${RANKORA_DPKG_QUERY} -S ${xlsxwriter_file} OUTPUT_VARIABLE xlsxwriter_owner
                  RESULT_VARIABLE xlsxwriter_not_owned ERROR_QUIET)
  string(REGEX MATCH "^[^:]+" xlsxwriter_package "${xlsxwriter_owner}")
  if(NOT xlsxwriter_not_owned AND xlsxwriter_package)
    execute_process(COMMAND ${RANKORA_DPKG_QUERY} --control-show ${xlsxwriter_package} shlibs
                    OUTPUT_VARIABLE xlsxwriter_shlibs ERROR_QUIET)
    # "libxlsxwriter 4 libxlsxwriter4 (>= 1.1.4)": the library, its soname
    # version, then the dependency.
    string(REGEX MATCH "^[^ \n]+ [^ \n]+ ([^\n]+)" xlsxwriter_line "${xlsxwriter_shlibs}")
    if(CMAKE_MATCH_1)
      set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
    else()
      set(CPACK_DEBIAN_PACKAGE_DEPENDS "${xlsxwriter_package}")
    endif()
  endif()
endif()
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
