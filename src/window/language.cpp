// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the window's language from the environment and installing its translation.
#include "window/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace calc {

namespace {

// "uk_UA.UTF-8@euro" -> "uk_UA": the language and territory of a locale name.
std::string_view LanguageAndTerritory(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

std::string_view LanguageOf(std::string_view name) {
    return name.substr(0, name.find_first_of("_-.@"));
}

bool IsCLocale(std::string_view name) {
    const std::string_view base = LanguageOf(name);
    return name.empty() || base == "C" || base == "POSIX";
}

LanguageChoice English(std::string_view name) {
    // A user of another language gets the English texts and the locale they are written for.
    if (LanguageOf(name) != "en")
        return {Language::English, "en_US"};
    return {Language::English, std::string(LanguageAndTerritory(name))};
}

LanguageChoice Ukrainian(std::string_view name) {
    const std::string_view locale = LanguageAndTerritory(name);
    return {Language::Ukrainian, locale.size() > 2 ? std::string(locale) : "uk_UA"};
}

const char *NonEmpty(const char *value) {
    return value != nullptr && *value != '\0' ? value : nullptr;
}

} // namespace

LanguageChoice ChooseLanguage(const EnvironmentLookup &environment) {
    const char *messages = nullptr;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if ((messages = NonEmpty(environment(variable))) != nullptr)
            break;
    }
    const std::string_view locale = messages != nullptr ? messages : "";
    if (IsCLocale(locale))
        return English(locale);

    // LANGUAGE lists languages by preference; the first that the window speaks wins, and a list
    // that names none of them leaves the texts in English.
    if (const char *list = NonEmpty(environment("LANGUAGE"))) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (LanguageOf(entry) == "uk")
                return Ukrainian(entry);
            if (LanguageOf(entry) == "en")
                return English(entry);
        }
        return English("");
    }
    return LanguageOf(locale) == "uk" ? Ukrainian(locale) : English(locale);
}

LanguageChoice InstallLanguage(const LanguageChoice &choice) {
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    if (choice.language == Language::Ukrainian
        && translator.load(QStringLiteral(":/i18n/velmora_uk.qm")))
        QCoreApplication::installTranslator(&translator);
    // The application's locale is what assistive technologies are told the texts are in.
    QLocale::setDefault(QLocale(QString::fromStdString(choice.locale)));
    return choice;
}

LanguageChoice InstallLanguage() {
    return InstallLanguage(ChooseLanguage([](const char *name) { return std::getenv(name); }));
}

} // namespace calc
