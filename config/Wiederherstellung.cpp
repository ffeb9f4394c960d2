#include "Wiederherstellung.h"
#include "WiederherstellungDatenbank.h"

#include "db/Database.h"
#include "db/DatabaseError.h"
#include "db/SicherungsDatei.h"
#include "db/SicherungsKette.h"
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

const QString nichtsUebernommen = QStringLiteral("Es wurde keine Zeile übernommen.");

QStringList leseAnweisungen(const QString& pfad, const QString& datei)
{
    QFile file(pfad);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Die Sicherungsdatei %1 kann nicht gelesen werden: %2\n\n%3")
                                .arg(pfad, file.errorString(), nichtsUebernommen));
    try {
        return SicherungsDatei::anweisungen(file.readAll(), datei);
    } catch (const DatabaseError& fehler) {
        throw DatabaseError(fehler.message() + QStringLiteral("\n\n") + nichtsUebernommen, fehler.statement(),
                            fehler.code(), fehler.spalte());
    }
}

// A backup file inserts rows into its own table and does nothing else; a
// file renamed by mistake is turned away before it changes anything.
void pruefeAnweisungen(const QStringList& anweisungen, const QString& datei)
{
    const QRegularExpression einfuegen(
        QStringLiteral("^INSERT\\s+INTO\\s+%1\\b").arg(QRegularExpression::escape(tabelle(datei))),
        QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < anweisungen.size(); ++i)
        if (!einfuegen.match(anweisungen.at(i)).hasMatch())
            throw DatabaseError(QStringLiteral("Die Sicherungsdatei %1 enthält in Anweisung %2 keine Zeile der "
                                               "Tabelle %3:\n%4\n\n%5")
                                    .arg(datei, QString::number(i + 1), tabelle(datei), anweisungen.at(i),
                                         nichtsUebernommen),
                                anweisungen.at(i));
}

// The rows of one file, all or none. Run one by one, so that a rejected
// statement is known by its place even when an identical one went before.
void stelleDateiWiederHer(Database& datenbank, const QStringList& anweisungen, const QString& datei,
                          const QList<int>& zeilen)
{
    TransactionScope transaktion(datenbank);
    datenbank.execute(QStringLiteral("SAVEPOINT SICHERUNGSDATEI"));
    for (qsizetype i = 0; i < anweisungen.size(); ++i) {
        try {
            datenbank.execute(anweisungen.at(i));
        } catch (const DatabaseError& fehler) {
            datenbank.execute(QStringLiteral("ROLLBACK TO SAVEPOINT SICHERUNGSDATEI"));
            throw DatabaseError(QStringLiteral("Die Datenbank hat Anweisung %1 der Sicherungsdatei %2 abgelehnt:\n"
                                               "%3\n%4\n\n%5")
                                    .arg(QString::number(i + 1), datei, anweisungen.at(i), fehler.message(),
                                         stand(zeilen, datei)),
                                anweisungen.at(i), fehler.code(), fehler.spalte());
        }
    }
    transaktion.commit();
}

// Offers the backup of the whole database named was; true when the user took it.
bool bieteAn(Database& datenbank, const QString& was, const QString& sicherung,
             void (*stelleWiederHer)(Database&, const QString&))
{
    Dialoge& dialoge = Dialoge::aktuell();
    const QString datei = datenbank.connection().databaseName();
    if (!dialoge.frage(QStringLiteral("Im Ordner liegt %1. Wollen Sie das ganze Fest daraus wiederherstellen ? Die "
                                      "jetzige Datenbank %2 wird dabei ersetzt und bleibt als %3 erhalten.")
                           .arg(was, datei, WiederherstellungDatenbank::alteDatei(datei))))
        return false;
    try {
        stelleWiederHer(datenbank, sicherung);
        dialoge.information(QStringLiteral("Das ganze Fest wurde aus %1 wiederhergestellt.").arg(sicherung));
    } catch (const DatabaseError& fehler) {
        dialoge.datenbankFehler(fehler);
    }
    return true;
}

// A backup of the whole database in the folder is offered first: the chain
// of level backups, the newest state, then gbak's. Either brings back every
// table, also those the table scripts do not hold. True when the user took one.
bool bieteGanzesFestAn(Database& datenbank, const QString& ordner)
{
    const QString kette = SicherungsKette::dateiName(ordner);
    if (QFile::exists(kette)
        && bieteAn(datenbank, QStringLiteral("die Sicherungskette der ganzen Datenbank %1").arg(kette), kette,
                   &WiederherstellungDatenbank::stelleKetteWiederHer))
        return true;
    const QString sicherung = QDir(ordner).filePath(WiederherstellungDatenbank::dateiName());
    return QFile::exists(sicherung)
        && bieteAn(datenbank, QStringLiteral("die Sicherung der ganzen Datenbank %1").arg(sicherung), sicherung,
                   &WiederherstellungDatenbank::stelleWiederHer);
}

} // namespace

QList<int> stelleWiederHer(Database& datenbank, const QString& ordner)
{
    // Every file of the set is there, read and checked before the first row
    // goes in: a missing, damaged or shortened file leaves the database as it was.
    QList<QStringList> skripte;
    for (const QString& datei : dateien()) {
        const QString pfad = QDir(ordner).filePath(datei);
        if (!QFile::exists(pfad))
            throw DatabaseError(QStringLiteral("Die Sicherungsdatei %1 fehlt.\n\n%2").arg(pfad, nichtsUebernommen));
        skripte.append(leseAnweisungen(pfad, datei));
        pruefeAnweisungen(skripte.last(), datei);
    }
    QList<int> zeilen;
    for (qsizetype i = 0; i < skripte.size(); ++i) {
        stelleDateiWiederHer(datenbank, skripte.at(i), dateien().at(i), zeilen);
        zeilen.append(skripte.at(i).size());
    }
    return zeilen;
}

void fuehreAus(Database& datenbank, const QString& ordner)
{
    Dialoge& dialoge = Dialoge::aktuell();
    dialoge.information(QStringLiteral(
        "Bitte gewünschte 7 Sicherungsdateien von z.B. .BK3 auf .BK umbenennen und in den ZIELRAD-Ordner kopieren !"));
    if (bieteGanzesFestAn(datenbank, ordner))
        return;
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
        dialoge.datenbankFehler(fehler);
    }
}

} // namespace Wiederherstellung
