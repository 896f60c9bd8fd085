# SPDX-License-Identifier: GPL-3.0-or-later
# The window's accessible names and tooltips, and the keys its tooltips name.
velmora_window_test(velmora_accessibility_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/accessibility_test.cpp)

# The real program as a screen reader sees it: on a desktop of its own with the accessibility
# bus, once in each language.
foreach(language IN ITEMS en uk)
    add_test(NAME accessibility.atspi_${language}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
                     ${CMAKE_CURRENT_LIST_DIR}/atspi_test.py $<TARGET_FILE:velmora> ${language})
    set_tests_properties(accessibility.atspi_${language} PROPERTIES
        TIMEOUT 120 LABELS needs-display)
endforeach()
