// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a scenario script through velmora-drive and holds each state or layout line it writes
// against the expectation that follows the action in the script.
//
// A scenario is a velmora-drive script in which an action that writes a line (`state`,
// `layout`) may be followed by a line "= {...}": a JSON object whose keys must all appear in
// the written object with equal values (nested objects and arrays compare the same way,
// element by element). A line "= exit N" expects the driver's exit status N (0 otherwise).
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <iostream>

namespace {

// Sends the actions of a scenario to the driver and compares what it writes with the expectations
// kept back from the script. main first parses the whole file, splitting it into the driver's
// input, a list of expectations and an exit status, and starts the driver after that. Pairing is
// by position: expectation i belongs to output line i, a match the parsing loop enforces. Covers
// and CoversObject call each other down the nested JSON and build the place of a mismatch on the
// way back up.
bool Covers(const QJsonValue &actual, const QJsonValue &expected, QString &where);

bool CoversObject(const QJsonObject &actual, const QJsonObject &expected, QString &where) {
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // Told apart from a wrong value, since value() of an absent key would just give an
        // undefined value. Keys that the written object has beyond the expected ones are not
        // looked at.
        if (!actual.contains(it.key())) {
            where = it.key() + QStringLiteral(" missing");
            return false;
        }
        // On the way out each level puts its own step in front, so a wrong width in the third
        // control reads "controls: [2] width: got [10], expected [12]".
        if (!Covers(actual.value(it.key()), it.value(), where)) {
            where = it.key() + QStringLiteral(": ") + where;
            return false;
        }
    }
    return true;
}

bool Covers(const QJsonValue &actual, const QJsonValue &expected, QString &where) {
    if (expected.isObject() && actual.isObject())
        return CoversObject(actual.toObject(), expected.toObject(), where);
    if (expected.isArray() && actual.isArray()) {
        const QJsonArray a = actual.toArray(), e = expected.toArray();
        // Unlike objects, arrays must match in full: a shorter or longer one fails before its
        // elements are compared.
        if (a.size() != e.size()) {
            where = QStringLiteral("array of %1, expected %2").arg(a.size()).arg(e.size());
            return false;
        }
        for (qsizetype i = 0; i < e.size(); ++i) {
            if (!Covers(a[i], e[i], where)) {
                where = QStringLiteral("[%1] ").arg(i) + where;
                return false;
            }
        }
        return true;
    }
    // Scalars end here, and so do mismatched kinds such as an array against an object, which
    // compare unequal. A QJsonDocument holds just an array or an object, hence the one-element
    // arrays in the message.
    if (actual == expected)
        return true;
    where = QStringLiteral("got ")
        + QString::fromUtf8(QJsonDocument(QJsonArray{actual}).toJson(QJsonDocument::Compact))
        + QStringLiteral(", expected ")
        + QString::fromUtf8(QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact));
    return false;
}

struct Expectation {
    int scriptLine;
    QJsonObject object;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: scenario-check DRIVER SCENARIO\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 2;
    }

    QByteArray script;
    std::vector<Expectation> expectations;
    int expectedExit = 0;
    int lineNumber = 0;
    int outputs = 0; // output lines the script makes before this point
    bool failed = false;
    for (QByteArray line : file.readAll().split('\n')) {
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        // Tested before the plain "= " form, which this line would also match. The prefix has 7
        // characters, so "= exit 2" leaves "2".
        if (line.startsWith("= exit ")) {
            expectedExit = line.mid(7).toInt();
        } else if (line.startsWith("= ")) {
            QJsonParseError error;
            const QJsonDocument json = QJsonDocument::fromJson(line.mid(2), &error);
            if (!json.isObject()) {
                std::cerr << argv[2] << ":" << lineNumber
                          << ": bad expectation: " << error.errorString().toStdString() << "\n";
                return 2;
            }
            // Every output before an expectation needs its own, or the positions would slip. After
            // "state", "state", "= {...}" the list holds 0 entries while outputs - 1 is 1, so the
            // scenario is refused.
            if (int(expectations.size()) != outputs - 1) {
                std::cerr << argv[2] << ":" << lineNumber
                          << ": an expectation must follow a state or layout action\n";
                return 2;
            }
            expectations.push_back({lineNumber, json.object()});
        } else {
            if (line == "state" || line == "layout")
                ++outputs;
            script += line + '\n';
        }
    }

    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QString::fromLocal8Bit(argv[1]), {});
    driver.write(script);
    // Gives the driver the end of input, at which its reading loop stops.
    driver.closeWriteChannel();
    if (!driver.waitForFinished(120000)) {
        std::cerr << argv[2] << ": the driver did not finish\n";
        return 1;
    }
    const QList<QByteArray> written = driver.readAllStandardOutput().split('\n');
    for (std::size_t i = 0; i < expectations.size(); ++i) {
        const Expectation &expected = expectations[i];
        // The text after the last newline splits off as an empty entry, which means no output as
        // much as an index past the end does.
        if (qsizetype(i) >= written.size() || written[qsizetype(i)].isEmpty()) {
            std::cerr << argv[2] << ":" << expected.scriptLine << ": no output line\n";
            failed = true;
            continue;
        }
        const QJsonDocument actual = QJsonDocument::fromJson(written[qsizetype(i)]);
        QString where;
        if (!actual.isObject() || !CoversObject(actual.object(), expected.object, where)) {
            std::cerr << argv[2] << ":" << expected.scriptLine << ": " << where.toStdString()
                      << "\n    wrote: " << written[qsizetype(i)].toStdString() << "\n";
            failed = true;
        }
    }
    // A crash fails the scenario even if the exit code happens to equal the expected one.
    if (driver.exitStatus() != QProcess::NormalExit || driver.exitCode() != expectedExit) {
        std::cerr << argv[2] << ": the driver ended with status " << driver.exitCode()
                  << ", expected " << expectedExit << "\n";
        failed = true;
    }
    if (!failed)
        std::cout << argv[2] << ": " << expectations.size() << " expectations met\n";
    return failed ? 1 : 0;
}
