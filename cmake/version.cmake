# The program's version: the one place that every build of the sources (the product and the
# fuzz targets) takes it from.
set(KORVANTE_VERSION 1.5.1)

# Writes korvante_version.h, which carries the version into the code, where target and every
# target linking it find it.
function(korvante_version_header target)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/korvante_version.h.in
                 ${CMAKE_BINARY_DIR}/generated/korvante_version.h @ONLY)
  target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/generated)
endfunction()
