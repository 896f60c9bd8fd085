# SPDX-License-Identifier: GPL-3.0-or-later
# The input line widget with the result line's caret keys, and the input line's accessibility.
foreach(name input_line input_line_accessible)
    velmora_window_test(velmora_${name}_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}_test.cpp)
endforeach()

# The input line against a read-only line edit, at three scale factors.
add_executable(velmora_line_edit_differential_tests
               ${CMAKE_CURRENT_LIST_DIR}/line_edit_differential_test.cpp)
target_link_libraries(velmora_line_edit_differential_tests
                      PRIVATE velmora_window_test_main Qt6::Test)
set_target_properties(velmora_line_edit_differential_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
foreach(scale 1 1.5 2)
    gtest_discover_tests(velmora_line_edit_differential_tests TEST_SUFFIX .scale_${scale}
        EXTRA_ARGS QT_QPA_PLATFORM=offscreen LC_ALL=C QT_SCALE_FACTOR=${scale})
endforeach()

# Through the desktop's accessibility bus, on a desktop of the project's own.
add_test(NAME accessibility.atspi_input_line
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
                 ${CMAKE_CURRENT_LIST_DIR}/input_line_atspi_test.py $<TARGET_FILE:velmora>)
set_tests_properties(accessibility.atspi_input_line PROPERTIES TIMEOUT 120 LABELS needs-display)

# The same on an X server, where both lines also offer their selection as PRIMARY.
foreach(scale 1 1.5 2)
    add_test(NAME xvfb.line_edit_differential.scale_${scale}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/on-xvfb.sh
                     $<TARGET_FILE:velmora_line_edit_differential_tests>
                     QT_QPA_PLATFORM=xcb LC_ALL=C QT_SCALE_FACTOR=${scale})
    set_tests_properties(xvfb.line_edit_differential.scale_${scale} PROPERTIES
        TIMEOUT 300 LABELS needs-display)
endforeach()

# Hostile calls on both lines' texts through the accessibility bus, in one window session.
add_test(NAME accessibility.atspi_hostile_calls
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/desktop-session.sh
                 ${CMAKE_CURRENT_LIST_DIR}/hostile_atspi_test.py $<TARGET_FILE:velmora>)
set_tests_properties(accessibility.atspi_hostile_calls PROPERTIES TIMEOUT 300 LABELS needs-display)
