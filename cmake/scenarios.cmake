# A scenario is a script of zorvan-dev drive, or a folder of scripts: see scripts/scenario.
file(GLOB scenarios CONFIGURE_DEPENDS LIST_DIRECTORIES true tests/scenarios/*)
foreach(scenario IN LISTS scenarios)
    cmake_path(GET scenario STEM name)
    add_test(NAME scenario.${name} COMMAND scripts/scenario ${scenario} $<TARGET_FILE:zorvan-dev>
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(scenario.${name} PROPERTIES TIMEOUT 600 LABELS scenario)
endforeach()

add_test(NAME content.check COMMAND zorvan-dev check)
