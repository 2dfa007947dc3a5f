# A library is the sources of its module folders (not their subfolders); adding a file to a
# folder needs no change here.
function(corvan_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# Test executables per folder of tests/: the *_test.cpp files make <folder>_tests; the
# *_threaded_test.cpp files make <folder>_threaded_tests, labelled "threaded" and gathered
# under the target threaded_tests, which the ThreadSanitizer stage builds alone.
function(corvan_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  file(GLOB threaded CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_threaded_test.cpp)
  if(threaded)
    list(REMOVE_ITEM all ${threaded})
    corvan_test_executable(${folder}_threaded_tests threaded "${threaded}" "${ARG_DEPENDS}")
    add_dependencies(threaded_tests ${folder}_threaded_tests)
  endif()
  if(all)
    corvan_test_executable(${folder}_tests ${folder} "${all}" "${ARG_DEPENDS}")
  endif()
endfunction()

function(corvan_test_executable target label sources depends)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${depends} test_support GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE CORVAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               CORVAN_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()
