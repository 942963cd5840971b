# Helpers shared by every program, library and test of the suite.

if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/SuiteResources.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/SuiteResources.cmake)
endif()

# Common compile settings. The headers every file includes are precompiled once and reused:
# fw_pch for the programs' code, fw_test_pch (the same plus GoogleTest) for test files.
# suite_target_defaults(<target> [PCH <name>]): PCH none compiles without a precompiled header.
function(suite_target_defaults target)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "PCH" "")
  if(NOT A_PCH)
    set(A_PCH fw_pch)
  endif()
  # Control tables name only the fields a control needs (designated initialisers); the rest
  # keep their defaults on purpose.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter
    -Wno-missing-field-initializers)
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS
    SUITE_VERSION_TEXT="${SUITE_VERSION_TEXT}")
  if(A_PCH STREQUAL "fw_test_pch")
    # Test code is compiled without optimisation: it halves the cost of compiling a test file
    # (and of its precompiled header), while the code under test stays optimised in its libraries.
    target_compile_options(${target} PRIVATE -O0)
  endif()
  if(TARGET ${A_PCH} AND NOT "${target}" STREQUAL "${A_PCH}")
    target_precompile_headers(${target} REUSE_FROM ${A_PCH})
  endif()
endfunction()

# suite_library(<name> SOURCES ... [LIBS ...])
function(suite_library name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;LIBS")
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  suite_target_defaults(${name})
endfunction()

# suite_content(<library> <kind> DATA <files...> [MANIFESTS <m...>] [ARGS <args...>]): checks the
# content tables of <kind> under data/ with tools/contentgen and compiles the C++ tables it
# writes into <library>. A broken table fails the build with "file:line: what is wrong". MANIFESTS
# (bare names of resources/) are the ones whose pictures and sounds the rows may name.
function(suite_content target kind)
  cmake_parse_arguments(PARSE_ARGV 2 A "" "" "DATA;MANIFESTS;ARGS")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/content/${kind}_content.cpp")
  set(args ${A_ARGS})
  set(deps ${A_DATA})
  foreach(m IN LISTS A_MANIFESTS)
    list(APPEND args --manifest "${SUITE_RESOURCE_MANIFEST_DIR}/${m}.tsv")
    list(APPEND deps "${SUITE_RESOURCE_MANIFEST_DIR}/${m}.tsv")
  endforeach()
  add_custom_command(
    OUTPUT "${out}"
    COMMAND contentgen ${kind} --out "${out}" ${args}
    DEPENDS ${deps} contentgen
    COMMENT "Checking the ${kind} tables under data/"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# suite_program(<name> MAIN <main.cpp> LIBS ... MANIFESTS ...): an executable of the
# programs' folder, with its named pictures and sounds embedded.
function(suite_program name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "MAIN" "LIBS;MANIFESTS")
  add_executable(${name} ${A_MAIN})
  target_link_libraries(${name} PRIVATE ${A_LIBS} fw_program_start)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR})
  suite_target_defaults(${name})
  if(TARGET suite_databases)
    add_dependencies(${name} suite_databases)
  endif()
  if(A_MANIFESTS AND COMMAND suite_resources)
    suite_resources(${name} MANIFESTS ${A_MANIFESTS})
    # The build stops on a picture or sound name that no manifest of the program makes.
    suite_resource_build_check(${name} MANIFESTS ${A_MANIFESTS})
  endif()
endfunction()

# suite_test(<name> SOURCES ... LIBS ... [MANIFESTS ...]): a GoogleTest executable run by
# CTest headless on the virtual clock, one CTest test per test case (or per executable with
# -DSUITE_WHOLE_TEST_EXECUTABLES=ON).
function(suite_test name)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;LIBS;MANIFESTS")
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} fw_testmain GTest::gtest GTest::gmock)
  suite_target_defaults(${name} PCH fw_test_pch)
  # Test files are compiled a few to a unit: loading the precompiled header (with GoogleTest)
  # costs about as much as compiling a small test file.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
  # A test file's fixtures live in its anonymous namespace; compiled within a unit, GCC takes the
  # file for a header and warns of every test derived from one.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  if(TARGET suite_databases)
    add_dependencies(${name} suite_databases)
  endif()
  if(A_MANIFESTS AND COMMAND suite_resources)
    suite_resources(${name} MANIFESTS ${A_MANIFESTS})
  endif()
  if(SUITE_WHOLE_TEST_EXECUTABLES)
    # One CTest test per executable, all its tests in one process: a sanitized process costs
    # far more to start than the tests in it take to run.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;FW_AUDIO_MODULE_DIR=${SUITE_DIR}")
  else()
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=*.debug=false;FW_AUDIO_MODULE_DIR=${SUITE_DIR}"
      DISCOVERY_TIMEOUT 60
      DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
