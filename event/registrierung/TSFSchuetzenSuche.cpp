// Finding shooters on the registration desk: lookups by number, licence and
// register number (typed or scanned), and the searches of the field menus.
#include "registrierung/ScanCode.h"
#include "registrierung/TSFSchuetzen.h"
#include "suche/TSFSuchen.h"
#include "resultate/TSFWettkampf.h"

#include "db/SqlLiteral.h"
#include "db/SqlQuery.h"
#include "regeln/DatumEingabe.h"
#include "text/Konverter.h"
#include "ui/Dialoge.h"
#include "ui/SeitenGridModell.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The label text that names a numeric field of the mask in the festival's language.
QString beschriftung(const QObject& fenster, const QString& feld)
{
    // Maps the numeric fields to the labels that name them. Any other field, or a label that is
    // not found, gives the field's own name.
    static const std::pair<const char*, const char*> labels[] = {
        {"SchuetzeJahrgang", "LabelJahrgang"},
        {"GesamtResultat", "LabelGesamtRes"},
        {"TotalDoppel", "LabelTotalDoppel"},
        {"TotalMunition", "LabelTotalMun"},
    };
    for (const auto& [name, label] : labels)
        if (feld == QLatin1String(name))
            if (const auto* text = fenster.findChild<QLabel*>(QLatin1String(label)))
                return text->text();
    return feld;
}

} // namespace

void TSFSchuetzen::SucheSchuetzeMitNr()
{
    QLineEdit* nummer = feld("SchuetzeNr");
    // An empty number starts no lookup.
    if (nummer->text().isEmpty())
        return;
    if (!DarfEingabeErsetzen()) {
        // The number stays the one of the input the operator went back to.
        nummer->setText(m_geladeneNr);
        return;
    }
    fuehreAus([&] {
        ZeigeImGrid(QStringLiteral("SELECT * FROM SFSchuetzen WHERE Nr = ") + sqlText(nummer->text())
                    + QStringLiteral(" ;"));
        // When no shooter has that number, the number field is cleared.
        if (m_listenModell->rowCount() == 0) {
            nummer->clear();
            return;
        }
        DBGridSFDblClick();
        FokusNachSuche();
    });
}

bool TSFSchuetzen::SucheLizenzInSchuetzen()
{
    // STARTING WITH matches licence numbers that begin with the text, so several shooters can
    // match. They are ordered by licence number. Returns false when none match, which lets the
    // caller try the VVA copy.
    ZeigeImGrid(QStringLiteral("SELECT * FROM SFSchuetzen WHERE LizenzNr STARTING WITH ")
                + sqlText(feld("LizenzNr")->text()) + QStringLiteral(" ORDER BY LizenzNr ;"));
    if (m_listenModell->rowCount() == 0)
        return false;
    DBGridSFDblClick();
    FokusNachSuche();
    return true;
}

void TSFSchuetzen::SucheSchuetzeMitLizenz()
{
    const QString lizenz = feld("LizenzNr")->text();
    if (lizenz.isEmpty() || !DarfEingabeErsetzen())
        return;
    fuehreAus([&] {
        if (SucheLizenzInSchuetzen())
            return;
        // From here the shooter is not in SFSchuetzen. The number field is cleared, and the VVA
        // copy is searched by licence prefix.
        feld("SchuetzeNr")->clear();
        SqlQuery kopie(m_datenbank);
        kopie.add(QStringLiteral("SELECT * FROM VVASchuetzen WHERE LizenzNr STARTING WITH ") + sqlText(lizenz)
                  + QStringLiteral(" ORDER BY LizenzNr ;"));
        kopie.open();
        if (!kopie.next()) {
            Dialoge::aktuell().fehler(QStringLiteral("Schütze nicht vorhanden (auch in der VVA-Kopie nicht)!"));
            return;
        }
        // The club comes from the section of the first matching shooter in the copy. If no club
        // has that section, the lookup ends without a message.
        const QString sektion = kopie.value(QStringLiteral("SSVSektNr")).toString();
        SqlQuery verein(m_datenbank);
        verein.add(QStringLiteral("SELECT * FROM VVAVereine WHERE SSVSektNr = ") + sqlText(sektion)
                   + QStringLiteral(" ;"));
        verein.open();
        if (!verein.next())
            return;
        const QString vereinText = verein.value(QStringLiteral("VereinOrt")).toString() + QLatin1Char(' ')
            + verein.value(QStringLiteral("VereinName")).toString();
        if (!Dialoge::aktuell().frage(QStringLiteral("Schütze nicht vorhanden! Möchten Sie seinen Verein ")
                                      + vereinText + QStringLiteral(" laden?")))
            return;
        emit VVAVereinUebernehmen(sektion);
        // Only once: a take-over that brought no such shooter asks no second time.
        SucheLizenzInSchuetzen();
    });
}

void TSFSchuetzen::SucheSchuetzeMitMatrikelNr()
{
    const QString matrikel = feld("MatrikelNr")->text();
    // An empty number would start every register number and load anyone.
    if (matrikel.isEmpty() || !DarfEingabeErsetzen())
        return;
    fuehreAus([&] {
        ZeigeImGrid(QStringLiteral("SELECT * FROM SFSchuetzen WHERE MatrikelNr STARTING WITH ") + sqlText(matrikel)
                    + QStringLiteral(" ORDER BY MatrikelNr ;"));
        if (m_listenModell->rowCount() == 0) {
            Dialoge::aktuell().fehler(QStringLiteral("Schütze nicht vorhanden!"));
            // Focus moves to the name field so the operator can enter the shooter by hand.
            feld("SchuetzeName")->setFocus();
            return;
        }
        DBGridSFDblClick();
        FokusNachSuche();
    });
}

void TSFSchuetzen::FokusNachSuche()
{
    if (m_optionen.issfModus) {
        if (m_wettkampf)
            m_wettkampf->FokusNachSuche();
        return;
    }
    // Field shooting is entered in the second competition.
    const bool feldschiessen = m_optionen.opFsModus && !m_konfiguration.obligatorischDrucken;
    if (StichEintrag* fenster = m_stichFenster.at(feldschiessen ? 1 : 0))
        fenster->FokusNachSuche();
}

void TSFSchuetzen::LeseScan()
{
    QLineEdit* bemerkungen = feld("Bemerkungen");
    const ScanCode code = ScanCode::lese(bemerkungen->text());
    if (code.art == ScanCode::Art::Keiner)
        return;
    // The code goes before the lookup, so that the remarks of the shooter found stay.
    bemerkungen->clear();
    // Each code is written into its field and then goes through that field's own lookup, including
    // its empty-value and DarfEingabeErsetzen checks.
    switch (code.art) {
    case ScanCode::Art::SchuetzenNr:
        feld("SchuetzeNr")->setText(code.wert);
        SucheSchuetzeMitNr();
        break;
    case ScanCode::Art::LizenzNr:
        feld("LizenzNr")->setText(code.wert);
        SucheSchuetzeMitLizenz();
        break;
    case ScanCode::Art::MatrikelNr:
        feld("MatrikelNr")->setText(code.wert);
        SucheSchuetzeMitMatrikelNr();
        break;
    case ScanCode::Art::Keiner:
        break;
    }
}

void TSFSchuetzen::Suchen(QWidget* suchFeld, SuchOperator suchOperator)
{
    if (!suchFeld)
        return;
    const QString name = suchFeld->objectName();
    // The three number fields always use their own lookups, whatever the operator chosen.
    if (name == QLatin1String("SchuetzeNr"))
        return SucheSchuetzeMitNr();
    if (name == QLatin1String("LizenzNr"))
        return SucheSchuetzeMitLizenz();
    if (name == QLatin1String("MatrikelNr"))
        return SucheSchuetzeMitMatrikelNr();

    QString wert;
    if (auto* edit = qobject_cast<QLineEdit*>(suchFeld)) {
        // An empty or partial date is completed (DatumOderHeute) and written back to the field.
        // The search uses its sortable form.
        if (name == QLatin1String("SchuetzeDatum"))
            edit->setText(DatumText(DatumOderHeute(edit->text())));
        wert = name == QLatin1String("SchuetzeDatum") ? DatumSortierbar(edit->text()) : edit->text();
    } else if (auto* box = qobject_cast<QCheckBox*>(suchFeld)) {
        // A check box is searched as 1 or 0. Other widget types search with an empty value.
        wert = box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (zahlErwartet(name, suchOperator, wert)) {
        // The message names the field by the label shown on the mask, not by its internal name.
        Dialoge::aktuell().fehler(
            m_sprache.text(781, QStringLiteral("Der Suchwert \"%1\" für das Datenfeld %2 ist keine Zahl"))
                .arg(wert, beschriftung(*this, name)));
        suchFeld->setFocus();
        return;
    }
    const QString bedingung = suchBedingung(name, suchOperator, wert, feld("SchuetzeName")->text());
    // An empty condition starts no search.
    if (!bedingung.isEmpty())
        fuehreAus([&] { ZeigeImGrid(suchSql(bedingung)); });
}

void TSFSchuetzen::SuchMenueAusloesen(SuchOperator suchOperator)
{
    QWidget* suchFeld = m_suchFeld;
    // The field is cleared before searching, so a second trigger finds null, and Suchen returns at
    // once.
    m_suchFeld = nullptr;
    Suchen(suchFeld, suchOperator);
}

void TSFSchuetzen::ButtonSuchenClick()
{
    findChild<TSFSuchen*>(QStringLiteral("TSFSuchen"))->Oeffnen(SuchAufruf::schuetzen(), this, 145);
}
