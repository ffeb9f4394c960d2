#pragma once

#include "db/Database.h"
#include "kern/SchuetzenResultate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

class SchuetzenResultate;
class SchuetzenSchuesse;
struct FormatEinstellungen;

// One double of a competition as it is saved: numbers as the result window
// shows them, boxes as ticked. The window and the recompute fill it alike,
// so both store the same row.
struct DoppelWerte
{
    QString schuetzeNr;
    QString stichName;
    int stichNr = 0;
    int doppelNr = 1;
    QString distanz;
    QString waffe; // empty while none is chosen
    QString resultat;   // empty for none; the deep shot is then stored empty too
    QString tiefschuss;
    QString sortiert;
    bool karte = false;
    bool karteGedruckt = false;
    bool karteSchicken = false;
    bool kranzSchicken = false;
    bool figTreffer = false;
    QString wiederholungen;
    QString nuller;
    QString auszahlung; // empty where the competition pays none
    QString stufenWert;
    QString code; // Resultate.AuszeichnungArt
    QString doppelGeld;
    QString munition;
    QString limite;
};

// A stored number as the result window shows it, in `dezimalen` decimals;
// a null shows empty or as 0.
QString ZahlOderLeer(const QVariant& wert, int dezimalen);
QString ZahlOderNull(const QVariant& wert, int dezimalen);

// The select list of a result window's stored doubles: what every window
// reads, its own columns and its own decimal columns.
QString DoppelSpalten(const QStringList& zusatz, const QStringList& zusatzDezimal);
// A competition's own columns and decimal columns, and its whole select list.
QStringList StichZusatzSpalten();
QStringList StichZusatzDezimalSpalten();
const QString& StichDoppelSpalten();

// A number as a statement would hold it, bound; "NULL" binds null.
QVariant GebundeneZahl(const QString& zahl);
// Result and deep shot as the statement holds them ("NULL" for none): the
// result in `stellen` decimals, rounded where it has none.
std::pair<QString, QString> ResultatTexte(const QString& resultat, const QString& tiefschuss, int stellen,
                                          const FormatEinstellungen& format);
// A shown amount or limit as its column stores it.
QString DezimalText(const QString& text, int stellen, const FormatEinstellungen& format);

// The Resultate row of the double, column by column, as bound values; the
// result in the competition's `dezimalen`.
QList<std::pair<QString, QVariant>> ResultatSpalten(const DoppelWerte& werte, int dezimalen,
                                                    const FormatEinstellungen& format);

// The statement that writes a double's row of Resultate (columns and bound
// values), none where the stored doubles hold it already.
QList<Database::Statement> ResultatAnweisung(const QList<ResultatZeile>& gespeichert, int doppelNr,
                                             const QList<std::pair<QString, QVariant>>& zeile);
// The row as the stored state keeps what was written.
ResultatZeile GeschriebeneZeile(const QList<std::pair<QString, QVariant>>& zeile);

// The statements that bring the stored shots of one double in line with the
// grid's cells; the stored state follows them.
QList<Database::Statement> SchussAnweisungen(SchuetzenSchuesse& schuesse, const QString& schuetzeNr,
                                             const QString& stichName, int doppelNr, const QStringList& zellen);

// Writes the double in one block of statements: its row where it differs
// from the stored one, the weapon on every other double of the competition
// where `waffeFuerAlle` and one differs, its changed single shots where
// `schussZellen` are given (the grid's cells). The stored state follows
// what was written. Throws DatabaseError; nothing of the block is written then.
void SpeichereDoppel(Database& datenbank, SchuetzenResultate& resultate, SchuetzenSchuesse& schuesse,
                     const DoppelWerte& werte, int dezimalen, const FormatEinstellungen& format, bool waffeFuerAlle,
                     const std::optional<QStringList>& schussZellen);
