# SuiteResources.cmake -- named pictures and sounds, generated at build time from resources/<m>.tsv.
#
#   suite_resources(<target> MANIFESTS <m1> [<m2> ...])
#       Embeds every resource that manifest resources/<m>.tsv makes into the executable <target>, so the
#       program loads ":/pic/<Name>" and "qrc:/snd/<Name>". Each manifest is generated once per build,
#       however many executables (programs, tests) embed it.
#
#   suite_resource_build_check(<program> MANIFESTS <m...>)
#       Makes the build check, before <program> is linked, that every resource name in the files
#       <program> is built from is made by a manifest: every literal marked RES("...")
#       (framework/ResourceName.h: the only way code can name a picture or a sound), held to its
#       kind where it is passed straight to Play/PlayLooping/Stop/Named/Backdrop or given as a
#       design's `.picture`. A misspelt name stops the build with file:line and the name. The files
#       are the program's own sources and those of every library of this project it links,
#       however indirectly; a library built into several programs is checked against the
#       manifests of all of them together (the spelling editions share one library, and each
#       edition names only its own extras). The checks are added when the whole project has been
#       read, since a library may gain sources in a later folder. suite_program() calls this.
#
#   suite_resource_check(NAME <test> MANIFESTS <m...> SOURCE_DIRS <dirs or files...>)
#       Adds a CTest test that fails when code under <dirs> names (as above) a resource that none
#       of the manifests makes; it prints file:line of each.
#
#   suite_resource_target(<manifest> <out_var>)
#       The OBJECT library suite_res_<m> of one manifest (created on first use).
#
#   A manifest may be given as a bare name (looked up in SUITE_RESOURCE_MANIFEST_DIR, default
#   <repo>/resources) or as a path to a .tsv file.
#
# How a manifest reaches the executable (and why):
#
#   resources/<m>.tsv --resgen--> build/res/<m>/{pic,snd}/..., <m>.qrc, <m>.names, <m>.stamp
#                     --rcc --binary--> build/res/<m>/<m>.rcc
#                     --tiny generated C++ file: .incbin of the .rcc + QResource::registerResource()
#                       at static-initialisation time--> OBJECT library suite_res_<m>
#                     --target_link_libraries--> the executable (object files are linked in directly).
#
#   qt_add_resources() cannot be used here: it reads the .qrc at configure time, but ours only exists
#   after resgen has run at build time. Its non-BIG mode would also compile one huge C++ array, and
#   BIG_RESOURCES patches a compiled object in a second rcc pass, which needs the qrc at configure
#   time too. Instead rcc writes the binary .rcc format and the assembler includes those bytes as they
#   are (.incbin, GNU as / clang, ELF), so compiling costs nothing however big the pictures and
#   sounds are, and nothing has to be installed next to the executable: every program stays one file.
#   The registration runs before main(), exactly as rcc's own generated code does, so ":/pic/..."
#   works from the first line of main(). The source lists the .rcc in OBJECT_DEPENDS, so the object
#   is rebuilt whenever the resources change (compilers do not track .incbin files themselves).
#
#   The custom commands and the object library are created once, in the directory of the first
#   suite_resources() call for that manifest; later calls only link the existing suite_res_<m>.
#   resgen reruns only when the manifest or the resgen binary changes (DEPENDS on both; the stamp is
#   its OUTPUT), and within a run it remakes only lines that changed (its own cache), so editing one
#   line of a big manifest is quick. resgen rewrites a file, and the stamp, only when its bytes
#   change; Ninja then sees the outputs unchanged (restat) and repacks and relinks only the
#   programs whose resources really changed.
include_guard(GLOBAL)

get_filename_component(_suite_res_repo "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(SUITE_RESOURCE_MANIFEST_DIR "${_suite_res_repo}/resources" CACHE PATH
    "Folder of the resource manifests (<name>.tsv)")
set(SUITE_RESOURCE_JOBS 0 CACHE STRING
    "Parallel jobs of one resgen run (0: one per CPU)")
# A project that only needs the name check (the build-check fixture of tests/resources) may use an
# already built resgen instead of building its own.
set(SUITE_RESGEN "" CACHE FILEPATH "An already built resgen to use instead of building tools/resgen")
if(SUITE_RESGEN AND NOT TARGET resgen)
  add_executable(resgen IMPORTED GLOBAL)
  set_target_properties(resgen PROPERTIES IMPORTED_LOCATION "${SUITE_RESGEN}")
endif()

# Resolves a manifest argument (bare name or path) to an absolute path and a short name.
function(_suite_res_manifest arg out_path out_name)
  if(arg MATCHES "\\.tsv$" OR IS_ABSOLUTE "${arg}")
    get_filename_component(path "${arg}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(name "${arg}" NAME_WE)
  else()
    set(path "${SUITE_RESOURCE_MANIFEST_DIR}/${arg}.tsv")
    set(name "${arg}")
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "Resource manifest '${arg}' not found (looked for ${path})")
  endif()
  set(${out_path} "${path}" PARENT_SCOPE)
  set(${out_name} "${name}" PARENT_SCOPE)
endfunction()

# The one function every manifest's object calls before main() to register its packed resources:
# the only file of the resources that includes a Qt header, compiled once per build.
function(_suite_res_register_library)
  if(TARGET suite_res_register)
    return()
  endif()
  set(src "${CMAKE_BINARY_DIR}/res/suite_res_register.cpp")
  file(CONFIGURE OUTPUT "${src}" @ONLY CONTENT [=[
// Generated by cmake/SuiteResources.cmake: registers one manifest's embedded .rcc bytes.
#include <QtCore/qlogging.h>
#include <QtCore/qresource.h>

#include <vector>

namespace {
// What was registered is unregistered as the program ends, before Qt's own list of resources
// goes: Qt then frees what it made for each (kept to the end, it would be lost memory).
struct Registered {
    std::vector<const unsigned char*> rccs;
    ~Registered()
    {
        for (auto it = rccs.rbegin(); it != rccs.rend(); ++it)
            QResource::unregisterResource(*it);
    }
};
Registered& registered()
{
    static Registered r;
    return r;
}
}  // namespace

bool suiteRegisterEmbeddedResources(const unsigned char* rcc, const char* manifest)
{
    if (!QResource::registerResource(rcc))
        qFatal("cannot register the embedded resources of manifest %s", manifest);
    // Made after Qt's list (the registration above made that), so it goes first.
    registered().rccs.push_back(rcc);
    return true;
}
]=])
  add_library(suite_res_register STATIC "${src}")
  target_link_libraries(suite_res_register PUBLIC Qt6::Core)
  set_target_properties(suite_res_register PROPERTIES
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    POSITION_INDEPENDENT_CODE ON)
endfunction()

# Creates (once) the OBJECT library suite_res_<name> that carries manifest <path> into executables.
function(_suite_res_library path name out_lib)
  get_filename_component(_suite_res_repo "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(lib "suite_res_${id}")
  set(${out_lib} "${lib}" PARENT_SCOPE)
  if(TARGET ${lib})
    get_target_property(known ${lib} SUITE_RESOURCE_MANIFEST)
    if(NOT known STREQUAL path)
      message(FATAL_ERROR "Two manifests named '${name}': ${known} and ${path}")
    endif()
    return()
  endif()
  if(NOT TARGET resgen)
    # resgen's own CMakeLists is normally added by tools/; add it here if it is not (yet) there.
    add_subdirectory("${_suite_res_repo}/tools/resgen" "${CMAKE_BINARY_DIR}/tools/resgen")
  endif()

  set(dir "${CMAKE_BINARY_DIR}/res/${name}")
  set(stamp "${dir}/${name}.stamp")
  set(qrc "${dir}/${name}.qrc")
  set(rccfile "${dir}/${name}.rcc")
  set(jobs)
  if(SUITE_RESOURCE_JOBS GREATER 0)
    set(jobs -j ${SUITE_RESOURCE_JOBS})
  endif()
  file(RELATIVE_PATH shown "${_suite_res_repo}" "${path}")
  add_custom_command(
    OUTPUT "${stamp}" "${qrc}" "${dir}/${name}.names"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:resgen> ${jobs} "${path}" "${dir}"
    DEPENDS "${path}" resgen
    COMMENT "Making the pictures and sounds of ${shown}"
    VERBATIM)
  add_custom_command(
    OUTPUT "${rccfile}"
    COMMAND Qt6::rcc --binary --name "${id}" --threshold 80 -o "${rccfile}" "${qrc}"
    DEPENDS "${stamp}" "${qrc}" Qt6::rcc
    WORKING_DIRECTORY "${dir}"
    COMMENT "Packing ${name} resources (rcc --binary)"
    VERBATIM)

  set(src "${CMAKE_BINARY_DIR}/res/${name}_resources.cpp")
  set(sym "suite_rcc_${id}")
  file(CONFIGURE OUTPUT "${src}" @ONLY CONTENT [=[
// Generated by cmake/SuiteResources.cmake: embeds @rccfile@
// (made by resgen from @path@) and registers it before main().
// No Qt header here: this file is compiled once per manifest, the registration once (suite_res_register).

__asm__(
    "  .pushsection .rodata.@sym@,\"a\",@progbits\n"
    "  .balign 16\n"
    "  .globl @sym@\n"
    "  .hidden @sym@\n"
    "  .type @sym@, @object\n"
    "@sym@:\n"
    "  .incbin \"@rccfile@\"\n"
    "  .size @sym@, . - @sym@\n"
    "  .byte 0\n"
    "  .popsection\n");

extern "C" const unsigned char @sym@[];
bool suiteRegisterEmbeddedResources(const unsigned char* rcc, const char* manifest);

namespace {
const bool registered@id@ = suiteRegisterEmbeddedResources(@sym@, "@name@");
} // namespace
]=])
  set_source_files_properties("${src}" PROPERTIES OBJECT_DEPENDS "${rccfile}" SKIP_AUTOGEN ON)
  add_library(${lib} OBJECT "${src}" "${rccfile}")
  _suite_res_register_library()
  target_link_libraries(${lib} PUBLIC suite_res_register)
  set_target_properties(${lib} PROPERTIES
    SUITE_RESOURCE_MANIFEST "${path}"
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    POSITION_INDEPENDENT_CODE ON)
endfunction()

function(suite_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "MANIFESTS")
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_MANIFESTS)
    message(FATAL_ERROR "usage: suite_resources(<target> MANIFESTS <m1> [<m2> ...])")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "suite_resources: no target '${target}'")
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
    # A static library would let the linker drop the registering object: embed into the executable.
    message(FATAL_ERROR "suite_resources: '${target}' is a ${type}; embed resources into the executable instead")
  endif()
  foreach(m IN LISTS ARG_MANIFESTS)
    _suite_res_manifest("${m}" path name)
    _suite_res_library("${path}" "${name}" lib)
    target_link_libraries(${target} PRIVATE ${lib})
    set_property(TARGET ${target} APPEND PROPERTY SUITE_RESOURCE_MANIFESTS "${path}")
  endforeach()
endfunction()

# suite_resource_target(<manifest> <out_var>): the OBJECT library (created once) that carries one
# manifest; resources/CMakeLists.txt uses it to make every manifest under one target.
function(suite_resource_target manifest out_var)
  _suite_res_manifest("${manifest}" path name)
  _suite_res_library("${path}" "${name}" lib)
  set(${out_var} ${lib} PARENT_SCOPE)
endfunction()

function(suite_resource_check)
  get_filename_component(_suite_res_repo "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "MANIFESTS;SOURCE_DIRS")
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_NAME OR NOT ARG_MANIFESTS OR NOT ARG_SOURCE_DIRS)
    message(FATAL_ERROR "usage: suite_resource_check(NAME <test> MANIFESTS <m...> SOURCE_DIRS <dirs...>)")
  endif()
  set(args)
  foreach(m IN LISTS ARG_MANIFESTS)
    _suite_res_manifest("${m}" path name)
    list(APPEND args --manifest "${path}")
  endforeach()
  foreach(d IN LISTS ARG_SOURCE_DIRS)
    get_filename_component(abs "${d}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND args "${abs}")
  endforeach()
  if(NOT TARGET resgen)
    add_subdirectory("${_suite_res_repo}/tools/resgen" "${CMAKE_BINARY_DIR}/tools/resgen")
  endif()
  add_test(NAME ${ARG_NAME} COMMAND resgen --check ${args})
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "resources")
endfunction()

# suite_resource_build_check(<program> MANIFESTS <m...>): see the top of this file.
function(suite_resource_build_check program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "MANIFESTS")
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_MANIFESTS OR NOT TARGET ${program})
    message(FATAL_ERROR "usage: suite_resource_build_check(<program target> MANIFESTS <m...>)")
  endif()
  set(paths)
  foreach(m IN LISTS ARG_MANIFESTS)
    _suite_res_manifest("${m}" path name)
    list(APPEND paths "${path}")
  endforeach()
  set_property(TARGET ${program} PROPERTY SUITE_RESOURCE_CHECK_MANIFESTS "${paths}")
  set_property(GLOBAL APPEND PROPERTY SUITE_RESOURCE_CHECKED_PROGRAMS ${program})
  get_property(scheduled GLOBAL PROPERTY _SUITE_RES_CHECKS_SCHEDULED)
  if(NOT scheduled)
    set_property(GLOBAL PROPERTY _SUITE_RES_CHECKS_SCHEDULED ON)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _suite_res_add_build_checks)
  endif()
  if(NOT TARGET resgen)
    get_filename_component(_suite_res_repo "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
    add_subdirectory("${_suite_res_repo}/tools/resgen" "${CMAKE_BINARY_DIR}/tools/resgen")
  endif()
endfunction()

# The target itself and every non-imported target it links, however indirectly.
function(_suite_res_link_closure target out_var)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      set(t ${aliased})
    endif()
    get_target_property(imported ${t} IMPORTED)
    if(imported OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(libs)
      list(APPEND queue ${libs})
    endif()
  endwhile()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# Runs once the whole project has been read: one check per target that some checked program
# is built from, against the manifests of every such program, and each program waits for the
# checks of all its targets before it links.
function(_suite_res_add_build_checks)
  get_property(programs GLOBAL PROPERTY SUITE_RESOURCE_CHECKED_PROGRAMS)
  set(targets)
  foreach(p IN LISTS programs)
    get_target_property(manifests ${p} SUITE_RESOURCE_CHECK_MANIFESTS)
    _suite_res_link_closure(${p} closure)
    set_property(TARGET ${p} PROPERTY _SUITE_RES_CLOSURE "${closure}")
    foreach(t IN LISTS closure)
      set_property(TARGET ${t} APPEND PROPERTY _SUITE_RES_UNION_MANIFESTS ${manifests})
      list(APPEND targets ${t})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES targets)
  foreach(t IN LISTS targets)
    get_target_property(sources ${t} SOURCES)
    get_target_property(dir ${t} SOURCE_DIR)
    set(files)
    foreach(s IN LISTS sources)
      if(s MATCHES "\\$<" OR NOT s MATCHES "\\.(cpp|cc|cxx|h|hpp|hh|inl|ipp)$")
        continue()
      endif()
      get_filename_component(abs "${s}" ABSOLUTE BASE_DIR "${dir}")
      # Generated files (in the build folder) name no resources of their own.
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${abs}" NORMALIZE generated)
      if(NOT generated)
        list(APPEND files "${abs}")
      endif()
    endforeach()
    get_target_property(manifests ${t} _SUITE_RES_UNION_MANIFESTS)
    list(REMOVE_DUPLICATES manifests)
    list(REMOVE_DUPLICATES files)
    list(SORT files)
    if(NOT files)
      continue()
    endif()
    set(args)
    foreach(m IN LISTS manifests)
      list(APPEND args --manifest "${m}")
    endforeach()
    set(stamp "${CMAKE_BINARY_DIR}/rescheck/${t}.ok")
    add_custom_command(
      OUTPUT "${stamp}"
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:resgen> --check ${args} ${files}
      COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
      DEPENDS ${files} ${manifests} resgen
      COMMENT "Checking the picture and sound names of ${t}"
      VERBATIM)
    add_custom_target(suite_rescheck_${t} ALL DEPENDS "${stamp}")
  endforeach()
  foreach(p IN LISTS programs)
    get_target_property(closure ${p} _SUITE_RES_CLOSURE)
    foreach(t IN LISTS closure)
      if(TARGET suite_rescheck_${t})
        add_dependencies(${p} suite_rescheck_${t})
      endif()
    endforeach()
  endforeach()
endfunction()
