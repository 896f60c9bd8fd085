// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator from a locale name, with no change to the C library's own locale.
#include "evaluator/decimal_separator.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <langinfo.h>
#include <locale.h>

namespace calc {

namespace {

// Languages whose numbers use a decimal comma, for locales that are not installed.
constexpr std::string_view kCommaLanguages[] = {
    "af",
    "az",
    "be",
    "bg",
    "bs",
    "ca",
    "cs",
    "da",
    "de",
    "el",
    "es",
    "et",
    "eu",
    "fi",
    "fo",
    "fr",
    "gl",
    "hr",
    "hu",
    "hy",
    "id",
    "is",
    "it",
    "ka",
    "kk",
    "ky",
    "lt",
    "lv",
    "mk",
    "nb",
    "nl",
    "nn",
    "no",
    "pl",
    "pt",
    "ro",
    "ru",
    "sk",
    "sl",
    "sq",
    "sr",
    "sv",
    "tr",
    "uk",
    "uz",
    "vi",
};
// Regions of those languages that write a decimal point all the same.
constexpr std::string_view kPointRegions[] = {"de_CH", "de_LI", "es_MX", "es_US"};

// The first UTF-8 character of text, or "" when text is empty or does not start with valid
// UTF-8 (a locale in another character set).
std::string FirstUtf8Character(std::string_view text) {
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF5)
        length = 4;
    if (length == 0 || text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return {};
    }
    return std::string(text.substr(0, length));
}

std::string InstalledLocaleSeparator(const std::string &localeName) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return {};
    std::string separator = FirstUtf8Character(nl_langinfo_l(RADIXCHAR, locale));
    freelocale(locale);
    return separator;
}

} // namespace

std::string DecimalSeparatorForLocale(std::string_view localeName) {
    if (!localeName.empty()) {
        std::string separator = InstalledLocaleSeparator(std::string(localeName));
        if (!separator.empty())
            return separator;
    }
    // language[_REGION][.charset][@modifier], the region also after "-".
    const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    const std::string_view language = base.substr(0, base.find_first_of("_-"));
    std::string region(base);
    std::replace(region.begin(), region.end(), '-', '_');
    const bool commaLanguage
        = std::find(std::begin(kCommaLanguages), std::end(kCommaLanguages), language)
        != std::end(kCommaLanguages);
    const bool pointRegion = std::find(std::begin(kPointRegions), std::end(kPointRegions), region)
        != std::end(kPointRegions);
    return commaLanguage && !pointRegion ? "," : ".";
}

std::string NumericLocaleName() {
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

} // namespace calc
