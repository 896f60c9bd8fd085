// SPDX-License-Identifier: GPL-3.0-or-later
// The result line's messages for the failing evaluation statuses, UTF-8.
#pragma once

#include <string_view>

#include "evaluator/evaluator.h"

namespace calc {

struct StatusMessageRow {
    Status status;
    std::string_view message;
};

// clang-format off
inline constexpr StatusMessageRow StatusMessages[] = {
    {Status::DivisionByZero,  "Ділення на нуль заборонено"},    // a zero divisor in a division
    {Status::InvalidArgument, "Недопустимий аргумент функції"}, // an argument outside its domain
    {Status::UnknownFailure,  "Невідома помилка"},              // any other failure
};
// clang-format on

// The message of a failing status; NoFailure has none, since the value is shown instead.
constexpr std::string_view StatusMessage(Status status) {
    for (const StatusMessageRow &row : StatusMessages) {
        if (row.status == status)
            return row.message;
    }
    return {};
}

static_assert(StatusMessage(Status::NoFailure).empty());
static_assert(!StatusMessage(Status::DivisionByZero).empty()
    && !StatusMessage(Status::InvalidArgument).empty()
    && !StatusMessage(Status::UnknownFailure).empty());

} // namespace calc
