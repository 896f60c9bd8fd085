# SPDX-License-Identifier: GPL-3.0-or-later
# The window's adapter against the plain line model, and a short soak of velmora-drive.
velmora_window_test(velmora_differential_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/differential_test.cpp
    LINK velmora_window_test_main velmora_test_support PROPERTIES TIMEOUT 300)

# 10,000 random actions through the real window: no failure, no closed window, flat memory.
# AddressSanitizer holds freed memory back for a while, so the sanitized build checks leaks
# instead.
if(NOT VELMORA_SANITIZE)
    add_test(NAME soak.short
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/../../scripts/soak.sh 10000
                     $<TARGET_FILE:velmora-drive>)
    set_tests_properties(soak.short PROPERTIES TIMEOUT 300)
endif()
