/*
 * Edits the competition rows through the shared competition editor and adds copying from a
 * template. The constructor puts a copy button and a template combo box below the base mask.
 * FuelleAuswahllisten fills that combo and adds the organiser's own tables to the mandatory-table
 * list. The save and delete hooks add three things: a check for duplicate competition numbers, a
 * refusal while results exist, and removal of the rows that depend on a competition. Copying only
 * loads values into the mask, so the user still saves through the base editor afterwards.
 */
#include "TFestStiche.h"

#include "Steuerelemente.h"

#include "db/DatabaseError.h"
#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "settings/AllgEinstellungen.h"
#include "ui/Dialoge.h"
#include "ui/SprachAnwendung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

TFestStiche::TFestStiche(const QString& datenbankName, QWidget* hauptfenster)
    : WettkampfEditor(Art::Stich, "TFestStiche", QStringLiteral("Definition der Stiche / Wettkämpfe"), datenbankName,
                      hauptfenster)
{
    // The row count is read before anything is added, so the copy row lands directly below the
    // fields the base editor has already placed.
    const int zeile = maske()->rowCount();
    auto* kopieren = knopf(this, "ButtonKopieren", QStringLiteral("Kopieren aus Vorlage:"));
    maske()->addWidget(kopieren, zeile, 0);
    // The template list spans three columns (1 row, columns 1 to 3) next to the button.
    maske()->addWidget(neu<QComboBox>(this, "WettkampfVorlage"), zeile, 1, 1, 3);
    connect(kopieren, &QPushButton::clicked, this, &TFestStiche::ButtonKopierenClick);
}

void TFestStiche::FuelleAuswahllisten()
{
    // The base lists are filled first, so the organiser's table names are added to a
    // mandatory-table list that already holds the built-in ones.
    WettkampfEditor::FuelleAuswahllisten();
    fuelleAuswahl(steuerelement<QComboBox>(this, "WettkampfVorlage"),
                  spaltenWerte(QStringLiteral("SELECT StichName FROM StichVorlagen ORDER BY StichName ;"),
                               QStringLiteral("StichName")));
    // Tables defined by the organiser join the built-in ones.
    if (!datenbank().exists(QStringLiteral("PFLICHTTABELLENAMEN")))
        return;
    // This combo box is not created here, so it must come from the base editor.
    auto* pflicht = steuerelement<QComboBox>(this, "PflichtTabelle");
    const QStringList namen = spaltenWerte(
        QStringLiteral("SELECT TabelleName FROM PflichtTabelleNamen ORDER BY TabelleName ;"), QStringLiteral("TabelleName"));
    // The match is exact and case-sensitive, so a name already offered is not added twice. A name
    // that differs only in case is added as a separate entry.
    for (const QString& name : namen)
        if (pflicht->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            pflicht->addItem(name);
}

bool TFestStiche::SpeichernBestaetigt(const Werte& werte)
{
    // ISSF competitions all carry number 1; elsewhere the event program shows
    // one competition per number.
    if (AllgEinstellungen::InitAllgEinstellungen(datenbank()).issfModus)
        return true;
    // Finds the other competitions with the same number. The row being saved is excluded by its
    // name, so saving an existing competition again under its own number finds nothing.
    const QStringList andere = spaltenWerte(
        QStringLiteral("SELECT StichName FROM StichDefinitionen WHERE StichNr = %1 AND StichName <> %2 ORDER BY StichName ;")
            .arg(werte.value(QStringLiteral("StichNr")), werte.value(QStringLiteral("StichName"))),
        QStringLiteral("StichName"));
    // With no other competition on this number, saving goes ahead without a question.
    if (andere.isEmpty())
        return true;
    // The user's answer decides the save. Several conflicting names are joined so that, for
    // example, A and B appear as A", "B inside the quotes of the message.
    return Dialoge::aktuell().frage(
        QStringLiteral("Die Stich-Nr. %1 hat schon der Stich \"%2\". Das Vovazidurarad zeigt je Stich-Nr. nur einen "
                       "Stich. Trotzdem speichern ?")
            .arg(werte.value(QStringLiteral("StichNr")), andere.join(QStringLiteral("\", \""))));
}

bool TFestStiche::LoeschenErlaubt(const Werte& schluessel)
{
    // Any row in Resultate that still names this competition blocks the delete.
    if (!hatZeile({QStringLiteral("SELECT * FROM Resultate WHERE StichName = %1 ;")
                       .arg(schluessel.value(QStringLiteral("StichName")))}))
        return true;
    Dialoge::aktuell().fehler(
        QStringLiteral("Es hat noch Resultate mit von diesem Stich. Kann Stichdefinition nicht löschen!"));
    return false;
}

QString TFestStiche::LoeschFrage() const
{
    return QStringLiteral("Wollen Sie wirklich den Stich mit Kranzlimiten und Auszahlungen in der Datenbank löschen ?");
}

QList<QStringList> TFestStiche::LoeschAnweisungen(const Werte& schluessel) const
{
    QList<QStringList> anweisungen;
    // The dependent rows in these three tables are listed ahead of the base class's own delete
    // statements in the returned list.
    for (const char* tabelle : {"GruppenArten", "KranzLimiten", "AuszahlungsDefinitionen"})
        anweisungen.append({QStringLiteral("DELETE FROM %1 WHERE StichName = %2 ;")
                                .arg(QLatin1String(tabelle), schluessel.value(QStringLiteral("StichName")))});
    anweisungen.append(WettkampfEditor::LoeschAnweisungen(schluessel));
    return anweisungen;
}

void TFestStiche::ButtonKopierenClick()
{
    // Both a name (ignoring blanks) and a template are required before anything is read.
    if (eingabe("StichName").trimmed().isEmpty() || eingabe("WettkampfVorlage").isEmpty()) {
        // The name is tested first, so when both are empty the error points at the name field.
        fehler(QStringLiteral("Stich-Name und Vorlage dürfen nicht leer sein!"),
               eingabe("StichName").trimmed().isEmpty() ? QStringLiteral("StichName")
                                                        : QStringLiteral("WettkampfVorlage"));
        return;
    }
    try {
        SqlQuery vorlage(datenbank());
        // The template name goes into the statement quoted through sqlText.
        vorlage.add(QStringLiteral("SELECT * FROM StichVorlagen WHERE StichName = %1 ;")
                        .arg(sqlText(eingabe("WettkampfVorlage"))));
        vorlage.open();
        // If the template no longer exists, the mask stays as it was and no message appears.
        if (!vorlage.next())
            return;
        // Columns the template lacks (the price without ammunition) stay too.
        ladeWerte(aktuelleZeile(vorlage), {QStringLiteral("StichName"), QStringLiteral("StichNr")});
    } catch (const DatabaseError& fehler) {
        // On a database error the active checkbox keeps its state, because the function returns
        // before reaching it.
        Dialoge::aktuell().datenbankFehler(fehler);
        return;
    }
    // This step runs only after a successful load, so a copied competition always starts out
    // inactive.
    steuerelement<QCheckBox>(this, "CheckBoxAktiv")->setChecked(false);
}

void TFestStiche::ZeigeEigeneFelderInSpracheAn(const SprachTabelle& sprache)
{
    WettkampfEditor::ZeigeEigeneFelderInSpracheAn(sprache);
    // The copy button gets text 1047, applied after the base class has set its own texts.
    wendeSpracheAn(this, sprache, {{1047, "ButtonKopieren"}});
}
