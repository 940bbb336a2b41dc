# Read by CTest: asks a test program for its suites, and adds each as SERVER.FOLDER.Suite.
function(add_suites folder program)
    execute_process(COMMAND ${program} --gtest_list_tests
        OUTPUT_VARIABLE listing RESULT_VARIABLE failed ERROR_QUIET TIMEOUT 60)
    if(failed)
        # A program that is not built or does not start must not pass by having no tests.
        add_test(${folder}.starts ${program} --gtest_list_tests)
        return()
    endif()

    string(REGEX MATCHALL "\n[A-Za-z0-9_/]+\\." suites "\n${listing}")
    list(TRANSFORM suites REPLACE "[\n.]" "")
    foreach(suite IN LISTS suites)
        foreach(server sqlite postgresql)
            set(name ${server}.${folder}.${suite})
            add_test(${name} ${program} --gtest_filter=${suite}.* --gtest_brief=1)
            # As on a system set up without a locale, whose own texts would be English.
            set_tests_properties(${name} PROPERTIES
                ENVIRONMENT "VELMORA_TEST_SERVER=${server};LC_ALL=C.UTF-8" LABELS ${server} TIMEOUT 300)
            # Such a suite stops the PostgreSQL server that all suites share.
            if(server STREQUAL "postgresql" AND suite MATCHES "ServerRestart$")
                set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
            endif()
        endforeach()
        # The sweep over all windows also at 200%, where text is drawn at twice the resolution.
        if(suite STREQUAL "EveryWindow")
            add_test(sqlite.${folder}.${suite}.at_200_percent ${program} --gtest_filter=${suite}.* --gtest_brief=1)
            set_tests_properties(sqlite.${folder}.${suite}.at_200_percent PROPERTIES
                ENVIRONMENT "VELMORA_TEST_SERVER=sqlite;LC_ALL=C.UTF-8;QT_SCALE_FACTOR=2" LABELS sqlite TIMEOUT 300)
        endif()
    endforeach()
endfunction()
