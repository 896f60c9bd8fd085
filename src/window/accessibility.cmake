# SPDX-License-Identifier: GPL-3.0-or-later
# The controls' accessible names and tooltips, part of the window library.
target_sources(velmora_window PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/accessibility.h
    ${CMAKE_CURRENT_LIST_DIR}/accessibility.cpp
)
