#include "Wiederherstellung.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SqlScript.h"
#include "text/AchtBitText.h"
#include "ui/Dialoge.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace Wiederherstellung {

const QStringList& dateien()
{
    static const QStringList namen{QStringLiteral("SFVereine.BK"),      QStringLiteral("SFSchuetzen.BK"),
                                   QStringLiteral("SFVereinsWettkampf.BK"), QStringLiteral("Resultate.BK"),
                                   QStringLiteral("Einzelschuesse.BK"), QStringLiteral("Gruppen.BK"),
                                   QStringLiteral("GruppenSchuetzen.BK")};
    return namen;
}

QString tabelle(const QString& datei)
{
    return datei.chopped(QStringLiteral(".BK").size());
}

namespace {

// What the user needs to know to go on after a stop: which tables hold their
// backup now and which hold none of it.
QString stand(const QList<int>& zeilen, const QString& datei)
{
    QStringList fertig;
    for (int i = 0; i < zeilen.size(); ++i)
        fertig.append(QStringLiteral("%1 (%2 Zeilen)").arg(dateien().at(i)).arg(zeilen.at(i)));
    const QString rest = QStringLiteral("Aus %1 und den folgenden Dateien wurde keine Zeile übernommen.").arg(datei);
    if (fertig.isEmpty())
        return rest;
    return QStringLiteral("Vollständig wiederhergestellt: %1.\n%2").arg(fertig.join(QStringLiteral(", ")), rest);
}

QStringList leseAnweisungen(const QString& pfad, const QString& datei, const QList<int>& zeilen)
{
    QFile file(pfad);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Die Sicherungsdatei %1 kann nicht gelesen werden: %2\n\n%3")
                                .arg(pfad, file.errorString(), stand(zeilen, datei)));
    return SqlScript::statements(AchtBitText::dekodiere(file.readAll()));
}

// A backup file inserts rows into its own table and does nothing else; a
// file renamed by mistake is turned away before it changes anything.
void pruefeAnweisungen(const QStringList& anweisungen, const QString& datei, const QList<int>& zeilen)
{
    const QRegularExpression einfuegen(
        QStringLiteral("^INSERT\\s+INTO\\s+%1\\b").arg(QRegularExpression::escape(tabelle(datei))),
        QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < anweisungen.size(); ++i)
        if (!einfuegen.match(anweisungen.at(i)).hasMatch())
            throw DatabaseError(QStringLiteral("Die Sicherungsdatei %1 enthält in Anweisung %2 keine Zeile der "
                                               "Tabelle %3:\n%4\n\n%5")
                                    .arg(datei)
                                    .arg(i + 1)
                                    .arg(tabelle(datei), anweisungen.at(i), stand(zeilen, datei)),
                                anweisungen.at(i));
}

} // namespace

QList<int> stelleWiederHer(Database& datenbank, const QString& ordner)
{
    QList<int> zeilen;
    for (const QString& datei : dateien()) {
        const QString pfad = QDir(ordner).filePath(datei);
        if (!QFile::exists(pfad))
            throw DatabaseError(
                QStringLiteral("Die Sicherungsdatei %1 fehlt.\n\n%2").arg(pfad, stand(zeilen, datei)));
        const QStringList anweisungen = leseAnweisungen(pfad, datei, zeilen);
        pruefeAnweisungen(anweisungen, datei, zeilen);
        try {
            datenbank.executeAll(anweisungen);
        } catch (const DatabaseError& fehler) {
            throw DatabaseError(QStringLiteral("Die Datenbank hat Anweisung %1 der Sicherungsdatei %2 abgelehnt:\n"
                                               "%3\n%4\n\n%5")
                                    .arg(anweisungen.indexOf(fehler.statement()) + 1)
                                    .arg(datei, fehler.statement(), fehler.message(), stand(zeilen, datei)),
                                fehler.statement());
        }
        zeilen.append(anweisungen.size());
    }
    return zeilen;
}

void fuehreAus(Database& datenbank, const QString& ordner)
{
    Dialoge& dialoge = Dialoge::aktuell();
    dialoge.information(QStringLiteral(
        "Bitte gewünschte 7 Sicherungsdateien von z.B. .BK3 auf .BK umbenennen und in den ZIELRAD-Ordner kopieren !"));
    // Each file is committed as it is restored, so no commit is left to do
    // after the question, whatever its answer.
    if (!dialoge.frage(QStringLiteral("Wollen Sie wirklich Die Datenbank aus der Sicherungskopie neu erstellen ?")))
        return;
    try {
        const QList<int> zeilen = stelleWiederHer(datenbank, ordner);
        QStringList bericht;
        for (int i = 0; i < zeilen.size(); ++i)
            bericht.append(QStringLiteral("%1: %2 Zeilen").arg(dateien().at(i)).arg(zeilen.at(i)));
        dialoge.information(QStringLiteral("Die Datenbank wurde aus der Sicherungskopie wiederhergestellt.\n")
                            + bericht.join(QLatin1Char('\n')));
    } catch (const DatabaseError& fehler) {
        dialoge.fehler(fehler.message());
    }
}

} // namespace Wiederherstellung
