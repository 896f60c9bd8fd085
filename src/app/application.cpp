// Set-up shared by the program and the driver, after the application object exists.
#include "application.h"

#include <QFont>

#include <clocale>

namespace calc {

void PrepareApplication()
{
    std::setlocale(LC_NUMERIC, "C");
    // The window's design faces, by the nearest faces of the system.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

} // namespace calc
