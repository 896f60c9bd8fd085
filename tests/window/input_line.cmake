# SPDX-License-Identifier: GPL-3.0-or-later
# The input line widget with the result line's caret keys, and the input line's accessibility.
foreach(name input_line input_line_accessible)
    velmora_window_test(velmora_${name}_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}_test.cpp)
endforeach()

# Through the desktop's accessibility bus, on a desktop of the project's own.
add_test(NAME accessibility.atspi_input_line
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
                 ${CMAKE_CURRENT_LIST_DIR}/input_line_atspi_test.py $<TARGET_FILE:velmora>)
set_tests_properties(accessibility.atspi_input_line PROPERTIES TIMEOUT 120 LABELS needs-display)

# Hostile calls on both lines' texts through the accessibility bus, in one window session.
add_test(NAME accessibility.atspi_hostile_calls
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
                 ${CMAKE_CURRENT_LIST_DIR}/hostile_atspi_test.py $<TARGET_FILE:velmora>)
set_tests_properties(accessibility.atspi_hostile_calls PROPERTIES TIMEOUT 300 LABELS needs-display)
