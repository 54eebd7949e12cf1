# Helpers shared by every folder's CMakeLists.txt.
#
#   vn_library(NAME DIR [DEPS ...])
#       A static library of every .cpp directly in DIR (relative to the
#       calling CMakeLists.txt). The project root is on the include path, so
#       headers are included as "foundation/strings/StringOps.h".
#   vn_tests(NAME DIR [DEPS ...])
#       A GoogleTest executable of every .cpp directly in DIR, registered
#       with ctest through gtest_discover_tests.
#   vn_bench(NAME SOURCES ... [DEPS ...])
#       A Google Benchmark program (built only when the library is found).
# Tests and benches link their DEPS through vn_kernel_program
# (cmake/SharedKernel.cmake).

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/SharedKernel.cmake)

function(vn_library name dir)
  cmake_parse_arguments(VN "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(VN_DEPS)
      target_link_libraries(${name} PUBLIC ${VN_DEPS})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    if(VN_DEPS)
      target_link_libraries(${name} INTERFACE ${VN_DEPS})
    endif()
  endif()
endfunction()

function(vn_tests name dir)
  cmake_parse_arguments(VN "" "" "DEPS" ${ARGN})
  if(NOT VN_BUILD_TESTS)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  vn_kernel_program(${name} ${VN_DEPS})
  vn_driver_flags(${name})
  target_compile_definitions(${name} PRIVATE
    VN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  _vn_test_headers(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VN_SOURCE_DIR=${PROJECT_SOURCE_DIR};VN_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# In an instrumented build GoogleTest's headers, read by every test source,
# take half of a test's compile time: they are compiled once, as a
# precompiled header, for the first test program and read from there by the
# others (all are compiled with the same flags). The ordinary build keeps
# plain includes, which the shared compiler cache keeps.
function(_vn_test_headers name)
  if(NOT (VN_SANITIZE OR VN_FUZZ))
    return()
  endif()
  get_property(owner GLOBAL PROPERTY VN_TEST_HEADERS_OWNER)
  if(owner)
    target_precompile_headers(${name} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <string> <vector>
                              <fstream> <filesystem> <sstream>)
    set_property(GLOBAL PROPERTY VN_TEST_HEADERS_OWNER ${name})
  endif()
endfunction()

function(vn_bench name)
  cmake_parse_arguments(VN "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT VN_BUILD_BENCH OR NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${VN_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE benchmark::benchmark)
  vn_kernel_program(${name} ${VN_DEPS})
  vn_driver_flags(${name})
endfunction()
