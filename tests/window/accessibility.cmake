# SPDX-License-Identifier: GPL-3.0-or-later
# The window's accessible names and tooltips, and the keys its tooltips name.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(velmora_accessibility_tests ${CMAKE_CURRENT_LIST_DIR}/accessibility_test.cpp)
target_link_libraries(velmora_accessibility_tests PRIVATE velmora_window_test_main Qt6::Test)
set_target_properties(velmora_accessibility_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
gtest_discover_tests(velmora_accessibility_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C")

# The real program as a screen reader sees it: on a desktop of its own with the accessibility
# bus, once in each language.
foreach(language IN ITEMS en uk)
    add_test(NAME accessibility.atspi_${language}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
                     ${CMAKE_CURRENT_LIST_DIR}/atspi_test.py $<TARGET_FILE:velmora> ${language})
    set_tests_properties(accessibility.atspi_${language} PROPERTIES
        TIMEOUT 120 LABELS needs-display)
endforeach()
