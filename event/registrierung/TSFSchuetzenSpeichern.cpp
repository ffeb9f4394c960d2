// The shooter record of the registration desk: the check before saving, the
// save with the competitions and totals, clearing the mask, deleting a shooter.
#include "registrierung/TSFSchuetzen.h"
#include "resultate/TSFStich.h"
#include "resultate/TSFWettkampf.h"

#include "db/DatabaseError.h"
#include "kern/SchuetzenZeile.h"
#include "db/SqlQuery.h"
#include "regeln/Altersrang.h"
#include "regeln/DatumEingabe.h"
#include "regeln/NeueNummer.h"
#include "text/Konverter.h"
#include "text/Latin1.h"
#include "ui/EingabeWaechter.h"
#include "ui/AufgeschobeneMeldungen.h"
#include "ui/Dialoge.h"
#include "ui/SeitenGridModell.h"
#include "ui/FuehreAus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

bool TSFSchuetzen::fuehreAus(const std::function<void()>& operation)
{
    return ::fuehreAus(operation);
}

bool TSFSchuetzen::SchuetzenDatenOk()
{
    auto abgelehnt = [this](int eintrag, const char* eingebaut, const char* feldName) {
        Dialoge::aktuell().fehler(m_sprache.text(eintrag, QString::fromUtf8(eingebaut)));
        control<QWidget>(feldName)->setFocus();
        return false;
    };
    if (control<QComboBox>("SchuetzeVerein")->currentIndex() < 0)
        return abgelehnt(364, "Bitte einen Verein auswählen", "SchuetzeVerein");
    if (feld("SchuetzeName")->text().isEmpty())
        return abgelehnt(365, "Name und Vorname dürfen nicht leer sein", "SchuetzeName");
    if (feld("SchuetzeVorname")->text().isEmpty())
        return abgelehnt(365, "Name und Vorname dürfen nicht leer sein", "SchuetzeVorname");
    for (const auto& [name, label] : {std::pair{"SchuetzeName", "LabelName"}, {"SchuetzeVorname", "LabelVorname"}})
        if (const QString text = feld(name)->text(); !passtInLatin1(text)) {
            Dialoge::aktuell().fehler(latin1Meldung(m_sprache, control<QLabel>(label)->text(), text));
            feld(name)->setFocus();
            return false;
        }

    QLineEdit* jahrgang = feld("SchuetzeJahrgang");
    if (const QString gebDat = feld("SchuetzeGebDat")->text(); !gebDat.isEmpty()) {
        const int geburtsjahr = DatumOderHeute(gebDat).year();
        if (geburtsjahr < QDate::currentDate().year())
            jahrgang->setText(QString::number(geburtsjahr));
    }
    if (jahrgang->text().isEmpty())
        return abgelehnt(366, "Der Jahrgang darf nicht leer sein", "SchuetzeJahrgang");
    try {
        const int wert = JahrgangAusText(jahrgang->text());
        if (wert != jahrgang->text().trimmed().toInt())
            jahrgang->setText(QString::number(wert));
    } catch (const KonvertierungsFehler& fehler) {
        Dialoge::aktuell().fehler(fehler.meldung());
        jahrgang->setFocus();
        return false;
    }

    const QString tel = feld("Tel")->text();
    if (m_optionen.issfNummerierung && m_optionen.issfOffset > 0 && !tel.isEmpty()) {
        bool ganzzahl = false;
        int startNr = tel.toInt(&ganzzahl);
        if (!ganzzahl)
            startNr = 1;
        feld("Mail")->setText(QString::number((m_optionen.issfOffset + startNr - 1) % 1000));
    }
    return true;
}

Verein TSFSchuetzen::BestimmeVerein(const QString& text)
{
    // The club he was loaded with needs no look-up in an F5 (the box offers
    // only clubs of the list); a recompute looks, to name the clubs missing.
    if (!m_alleNeu && text == m_geladenerVerein.ort + QLatin1Char(' ') + m_geladenerVerein.name)
        return m_geladenerVerein;
    return regeln().verein(text).value_or(Verein{});
}

VorgangsRegeln& TSFSchuetzen::regeln()
{
    if (m_regelnDesVorgangs)
        return *m_regelnDesVorgangs;
    return m_regelnEinzeln.emplace(m_datenbank);
}

SchuetzenSchuesse& TSFSchuetzen::gespeicherteSchuesse()
{
    if (m_schuesseDesVorgangs)
        return *m_schuesseDesVorgangs;
    return m_schuesseEinzeln.emplace(m_datenbank);
}

SchuetzenResultate& TSFSchuetzen::gespeicherteResultate()
{
    if (m_resultateDesVorgangs)
        return *m_resultateDesVorgangs;
    return m_resultateEinzeln.emplace(m_datenbank);
}

void TSFSchuetzen::SchuetzePLZExit()
{
    QLineEdit* ort = feld("SchuetzeOrt");
    const QString plz = feld("SchuetzePLZ")->text();
    if (!ort->text().isEmpty() || plz.isEmpty())
        return;
    fuehreAus([&] {
        SqlQuery query(m_datenbank);
        query.add(QStringLiteral("SELECT PLZ, Ort FROM FSPLZ WHERE PLZ = ?"));
        query.bind({plz});
        query.open();
        if (query.next())
            ort->setText(query.value(QStringLiteral("Ort")).toString());
    });
}

bool TSFSchuetzen::SchuetzeVorhanden(const QString& nr)
{
    if (!m_gefundenImF5.isEmpty() && nr == m_gefundenImF5)
        return true;
    // Only the key: every decimal column would cost the driver a look-up of its own.
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT Nr FROM SFSchuetzen WHERE Nr = ?"));
    query.bind({nr});
    query.open();
    return query.next();
}

bool TSFSchuetzen::SchuetzeSpeichern(bool alles)
{
    const bool dame = control<QCheckBox>("Dame")->isChecked();
    m_summen = {};

    QLineEdit* datum = feld("SchuetzeDatum");
    if (!datum->text().isEmpty())
        datum->setText(DatumText(DatumOderHeute(datum->text())));

    const int jahrgang = JahrgangAusText(feld("SchuetzeJahrgang")->text());
    // One transaction for the shooter and all his competitions; the list is
    // read after it (an F5 holds both in its own transaction).
    TransactionScope speicherung(m_datenbank);
    const Altersrang alter = regeln().altersRang(jahrgang, QDate::currentDate().year());
    feld("SchuetzeAlterskategorie")->setText(alter.kategorie);
    feld("SchuetzeAltersrang")->setText(QString::number(alter.rang));

    const Verein verein = BestimmeVerein(control<QComboBox>("SchuetzeVerein")->currentText());
    auto text = [this](const char* name) { return feld(name)->text(); };
    const SchuetzenEingabe eingabe{text("SchuetzeName"), text("SchuetzeVorname"), text("LizenzNr"),
                                   text("SchuetzeGebDat"), text("SchuetzeStrasse"), text("SchuetzePLZ"),
                                   text("SchuetzeOrt"), text("Bemerkungen"), text("Tel"), text("Mail"),
                                   text("MatrikelNr"), text("Grad"), text("Einteilung"), datum->text(), dame};
    SchuetzenSpaltenWerte werte = SchuetzenSpalten(eingabe, jahrgang, alter, verein);
    if (verein.ort.isEmpty() && verein.name.isEmpty())
        m_unbekannteVereine.append(feld("SchuetzeNr")->text());

    QLineEdit* nummer = feld("SchuetzeNr");
    // A recompute loaded him from the list in this same transaction.
    if (!nummer->text().isEmpty() && !m_alleNeu && !SchuetzeVorhanden(nummer->text()))
        nummer->clear();
    const bool neu = alles && nummer->text().isEmpty();
    if (neu) {
        nummer->setText(FuegeMitNeuerNummerEin(m_datenbank, nummernSchema(m_optionen), feld("LizenzNr")->text(),
                                               alter.alter, werte));
        werte.clear();
        control<QLabel>("LabelStatus")->clear();
    }

    if (!SpeichereWettkaempfe())
        return false;
    const QVariant version = AktualisiereSchuetze(m_datenbank, nummer->text(), werte + ZeigeSummen());
    // This desk's own save is no change from elsewhere; a recompute remembers
    // only the last shooter's, the one left in the mask.
    if (!m_alleNeu)
        MerkeVersion(version);
    speicherung.commit();

    if (alles) {
        const int zeile = aktuelleZeile();
        SchuetzenListeAlfabetisch();
        // Where the list kept him in his place, the cursor goes back without a search.
        bool gezeigt = SchuetzeInZeile(zeile, nummer->text());
        if (gezeigt)
            GeheZuZeile(zeile);
        else
            gezeigt = GeheZuSchuetzeNr(nummer->text());
        // The list is not counted again for every save: a shooter registered adds one.
        if (neu && gezeigt) {
            m_listenModell->zaehleDazu(1);
            ZeigeAnzahl();
        }
    }
    return true;
}

bool TSFSchuetzen::SpeichereWettkaempfe()
{
    // One call per competition in competition order; the first failure ends
    // the pass, a failed save still counts with what it reported.
    if (m_optionen.issfModus)
        return SpeichereWettkampf();
    const auto* liste = control<QListWidget>("CheckListBoxStiche");
    for (int i = 0; i < anzahlStichFenster; ++i) {
        StichEintrag* fenster = m_stichFenster.at(i);
        if (!fenster)
            continue;
        const QListWidgetItem* eintrag = liste->item(i);
        if (eintrag && eintrag->checkState() == Qt::Checked) {
            const bool gespeichert = m_alleNeu ? fenster->AlleDoppelSpeichern() : fenster->Speichern();
            m_summen += fenster->beitrag();
            if (!gespeichert)
                return false;
        } else if (!fenster->Loeschen()) {
            return false;
        }
    }
    return true;
}

SchuetzenSpaltenWerte TSFSchuetzen::ZeigeSummen()
{
    feld("GesamtResultat")->setText(m_summen.resultat != 0.0 ? QString::number(m_summen.resultat, 'f', 1) : QString());
    feld("TotalDoppel")->setText(QString::number(m_summen.doppelGeld, 'f', 2));
    feld("TotalMunition")->setText(QString::number(m_summen.munition));
    return SummenSpalten(m_summen);
}

void TSFSchuetzen::ButtonSpeichernClick()
{
    SpeichereMaske();
}

bool TSFSchuetzen::SpeichereMaske()
{
    QLineEdit* nummer = feld("SchuetzeNr");
    bool gespeichert = false;
    for (bool nochmals = true; nochmals;) {
        nochmals = false;
        const bool neu = nummer->text().isEmpty();
        const GezeigteDoppel gezeigt = MerkeGezeigteDoppel();
        // Nothing was saved: a number just given to a new shooter is nobody's,
        // and the windows keep what was typed under the doubles' own numbers.
        const auto nichtsGespeichert = [&] {
            if (neu)
                nummer->clear();
            StelleGezeigteDoppelWiederHer(gezeigt);
        };
        bool veraltet = false;
        fuehreAus([&] {
            try {
                // The messages of the checks wait until the transaction has
                // ended: under an open message box it would hold the rows
                // written so far, and a desk saving the same shooter would wait.
                AufgeschobeneMeldungen meldungen;
                // One transaction for the check, the save and the list that
                // follows: one commit to wait for, and a refusal, an error or
                // a crash leaves the shooter as he was before the F5, as the
                // messages say.
                TransactionScope f5(m_datenbank, TransactionScope::Fehlerfall::GanzerVorgang);
                m_regelnDesVorgangs.emplace(m_datenbank);
                m_schuesseDesVorgangs.emplace(m_datenbank);
                m_resultateDesVorgangs.emplace(m_datenbank);
                const auto vergiss = qScopeGuard([this] {
                    m_gefundenImF5.clear();
                    m_regelnDesVorgangs.reset();
                    m_schuesseDesVorgangs.reset();
                    m_resultateDesVorgangs.reset();
                });
                veraltet = GeaendertSeitLaden();
                gespeichert = !veraltet && SchuetzenDatenOk() && SchuetzeSpeichern(true);
                if (gespeichert) {
                    f5.commit();
                    m_eingabe->vergiss();
                    return;
                }
                f5.rollback();
                nichtsGespeichert();
            } catch (const DatabaseError& fehler) {
                nichtsGespeichert();
                if (!fehler.istSperrKonflikt())
                    throw;
                nochmals = Dialoge::aktuell().frage(
                    m_sprache.text(201, QStringLiteral("Ein anderer Arbeitsplatz speichert diesen Schützen gerade. "
                                                       "Es wurde nichts gespeichert. Nochmals versuchen?")));
            }
        });
        if (veraltet) {
            Dialoge::aktuell().fehler(m_sprache.text(
                200, QStringLiteral("Dieser Schütze wurde seit dem Laden an einem anderen Arbeitsplatz geändert. Es "
                                    "wurde nichts gespeichert; die Maske zeigt jetzt den gespeicherten Stand.")));
            SucheSchuetzeMitNr();
        }
    }
    return gespeichert;
}

TSFSchuetzen::GezeigteDoppel TSFSchuetzen::MerkeGezeigteDoppel() const
{
    GezeigteDoppel gezeigt;
    for (int nr = 1; nr <= anzahlStichFenster; ++nr)
        if (TSFStich* fenster = stichFenster(nr))
            gezeigt.append({fenster, fenster->gezeigteDoppelNr()});
    if (m_wettkampf)
        gezeigt.append({m_wettkampf, m_wettkampf->gezeigteDoppelNr()});
    return gezeigt;
}

void TSFSchuetzen::StelleGezeigteDoppelWiederHer(const GezeigteDoppel& gezeigt)
{
    for (const auto& [fenster, doppelNr] : gezeigt)
        fenster->NachVerworfenemSpeichern(doppelNr);
}

bool TSFSchuetzen::DarfEingabeErsetzen()
{
    if (rechnetAlleNeu() || !m_eingabe->geaendert())
        return true;
    const QString frage = m_sprache.text(
        785, QStringLiteral("Die Eingaben für diesen Schützen sind noch nicht gespeichert. Jetzt speichern?"));
    switch (Dialoge::aktuell().frageUngespeichert(frage)) {
    case Dialoge::Ungespeichert::Verwerfen:
        m_eingabe->vergiss();
        return true;
    case Dialoge::Ungespeichert::Zurueck:
        return false;
    case Dialoge::Ungespeichert::Speichern:
        break;
    }
    // The input belongs to the shooter loaded, not to a number typed since to look up another.
    QLineEdit* nummer = feld("SchuetzeNr");
    const QString gesucht = nummer->text();
    nummer->setText(m_geladeneNr);
    ButtonSpeichernClick();
    if (m_eingabe->geaendert())
        return false;
    nummer->setText(gesucht);
    return true;
}

void TSFSchuetzen::MerkeVersion(const QVariant& geschrieben)
{
    const QString nr = feld("SchuetzeNr")->text();
    // A save that changed nothing of a row its check read leaves the version that check found.
    const bool unveraendert = nr == m_geladeneNr && nr == m_gefundenImF5 && m_geladeneVersion.isValid();
    m_geladeneNr = nr;
    if (!geschrieben.isNull()) {
        m_geladeneVersion = geschrieben;
        return;
    }
    if (unveraendert)
        return;
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT RDB$RECORD_VERSION FROM SFSchuetzen WHERE Nr = ?"));
    query.bind({m_geladeneNr});
    query.open();
    m_geladeneVersion = query.next() ? query.value(0) : QVariant();
}

bool TSFSchuetzen::GeaendertSeitLaden()
{
    const QString nr = feld("SchuetzeNr")->text();
    if (nr.isEmpty() || nr != m_geladeneNr || !m_geladeneVersion.isValid())
        return false;
    SqlQuery query(m_datenbank);
    query.add(QStringLiteral("SELECT RDB$RECORD_VERSION FROM SFSchuetzen WHERE Nr = ?"));
    query.bind({nr});
    query.open();
    // A shooter deleted elsewhere is saved anew, as a typed number would be.
    if (!query.next())
        return false;
    m_gefundenImF5 = nr;
    return query.value(0) != m_geladeneVersion;
}

void TSFSchuetzen::Leeren()
{
    m_geladeneNr.clear();
    m_geladenerVerein = {};
    for (const char* name : {"SchuetzeNr", "SchuetzeDatum", "LizenzNr", "SchuetzeGebDat", "SchuetzeName",
                             "SchuetzeVorname", "SchuetzeJahrgang", "SchuetzeAlterskategorie",
                             "SchuetzeAltersrang", "SchuetzeStrasse", "SchuetzeOrt", "SchuetzePLZ",
                             "Bemerkungen", "Tel", "Mail", "GesamtResultat", "MatrikelNr", "Grad", "Einteilung"})
        feld(name)->clear();
    feld("TotalDoppel")->setText(QStringLiteral("0.00"));
    feld("TotalMunition")->setText(QStringLiteral("0"));
    control<QCheckBox>("Dame")->setChecked(false);
    control<QPushButton>("ButtonSchuetzeLoeschen")->hide();
    // In the one-club views the club stays for the next shooter.
    if (control<QComboBox>("AuswahlKriterium")->currentIndex() == 0)
        control<QComboBox>("SchuetzeVerein")->setCurrentIndex(-1);

    auto* liste = control<QListWidget>("CheckListBoxStiche");
    control<QComboBox>("WettkampfName")->setVisible(m_optionen.issfModus);
    liste->setVisible(!m_optionen.issfModus);
    for (int i = 0; i < liste->count(); ++i)
        SetzeStichHaken(i, false);
    for (StichEintrag* fenster : m_stichFenster)
        if (fenster)
            fenster->Leeren();
    if (m_optionen.issfModus && m_wettkampf)
        m_wettkampf->LeereStich();
    // What every shooter buys is ticked again for the next one.
    for (int nr = 1; nr <= anzahlStichFenster; ++nr)
        if (const TSFStich* fenster = stichFenster(nr); fenster && fenster->vorausGeloest() && liste->item(nr - 1))
            liste->item(nr - 1)->setCheckState(Qt::Checked);
    // Whatever cleared the mask, nothing typed is left to lose.
    m_eingabe->vergiss();
}

void TSFSchuetzen::ButtonLeerenClick()
{
    if (DarfEingabeErsetzen())
        LeereMaske();
}

void TSFSchuetzen::LeereMaske()
{
    Leeren();
    if (m_optionen.automatischeNummerierung)
        control<QWidget>("SchuetzeVerein")->setFocus();
    else if (m_optionen.cursorAufLizenzNr)
        feld("LizenzNr")->setFocus();
    else
        feld("SchuetzeNr")->setFocus();
    control<QLabel>("LabelStatus")->clear();
    control<QLabel>("AnzahlRecords")->clear();
}

void TSFSchuetzen::LeerenMitCursorInBemerkungen()
{
    if (!DarfEingabeErsetzen())
        return;
    LeereMaske();
    feld("Bemerkungen")->setFocus();
}

void TSFSchuetzen::ButtonSchuetzeLoeschenClick()
{
    const QString nr = feld("SchuetzeNr")->text();
    if (nr.isEmpty())
        return;
    const QString frage =
        m_sprache.text(454, QStringLiteral("Wollen Sie diesen Schützen mit allen Resultaten wirklich löschen ?"));
    if (!Dialoge::aktuell().frage(frage))
        return;
    const QString name = feld("SchuetzeName")->text();
    // Every row of his, tie-break shots and pass totals too: a later shooter
    // with the same number must not inherit them. One transaction, so that a
    // refusal halfway leaves him whole.
    const bool geloescht = fuehreAus([&] {
        TransactionScope loeschung(m_datenbank);
        for (const char* anweisung :
             {"DELETE FROM StechSchuesse WHERE SchuetzeNr = ?", "DELETE FROM EinzelSchuesse WHERE SchuetzeNr = ?",
              "DELETE FROM Passen WHERE SchuetzeNr = ?", "DELETE FROM Resultate WHERE SchuetzeNr = ?",
              "DELETE FROM SFSchuetzen WHERE Nr = ?", "DELETE FROM GruppenSchuetzen WHERE SchuetzeNrGS = ?"})
            m_datenbank.execute(QLatin1String(anweisung), {nr});
        loeschung.commit();
    });
    if (!geloescht)
        return;
    SchuetzenListeAlfabetisch();
    // Deleting is rare: the list is counted again rather than its count kept.
    fuehreAus([this] {
        m_listenModell->zaehleZeilen();
        ZeigeAnzahl();
    });
    control<QWidget>("SchuetzeVerein")->setFocus();
    GeheZuNamensAnfang(name);
    control<QLabel>("LabelStatus")->clear();
    Leeren();
}
