# Runs the include-layering check whenever a source changes; every library depends on it.
file(GLOB_RECURSE qv_layered_sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/engine/*" "${CMAKE_SOURCE_DIR}/platform/*" "${CMAKE_SOURCE_DIR}/framework/*"
    "${CMAKE_SOURCE_DIR}/game/*" "${CMAKE_SOURCE_DIR}/app/*")
add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/layering.stamp"
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${CMAKE_BINARY_DIR}/layering.stamp
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
    DEPENDS ${qv_layered_sources} "${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake"
    COMMENT "Checking include layering")
add_custom_target(layering DEPENDS "${CMAKE_BINARY_DIR}/layering.stamp")
