#include "DatenbankInit.h"

#include "DatenbankInitUmbau.h"

#include "anmeldung/AnmeldeTabellen.h"
#include "db/Database.h"
#include "db/DatabaseCreator.h"
#include "db/DatabaseError.h"
#include "db/IndexVorhanden.h"
#include "ui/Dialoge.h"

#include <QRegularExpression>

namespace {

// A part that is rebuilt after its own question: the tables dropped, in this
// order, then the tables and indexes created, in this order.
struct Teil
{
    QString frage;
    QStringList entfernen;
    QStringList erzeugen;
    // Emptied before its drop, as the program has always done.
    QString vorherLeeren = {};
};

const QString frageInitialisieren = QStringLiteral("Wollen Sie wirklich Die Datenbank initialisieren ?");
const QString frageViews =
    QStringLiteral("Wollen Sie die Views neu kreieren (nötig sofern Schützen und Res. auch neu)?");
const QString frageZusatzText = QStringLiteral("Wollen Sie die Schützen um MatrikelNr, etc. ergänzen ?");

const Teil schuetzenUndResultate{
    QStringLiteral("Wollen Sie Schützen und Resultate neu kreieren ?"),
    {QStringLiteral("StechSchuesse"), QStringLiteral("Passen"), QStringLiteral("EinzelSchuesse"),
     QStringLiteral("Resultate"), QStringLiteral("SFSchuetzen")},
    {QStringLiteral("SFSchuetzen"), QStringLiteral("idx_lizenz"), QStringLiteral("idx_vereinid"),
     QStringLiteral("idx_name"), QStringLiteral("idx_name_ab"), QStringLiteral("idx_name_gross"),
     QStringLiteral("idx_name_klein"), QStringLiteral("Resultate"),
     QStringLiteral("idx_idwision"),
     QStringLiteral("EinzelSchuesse"),
     QStringLiteral("Passen"), QStringLiteral("StechSchuesse")}};

const QList<Teil> definitionen{
    {QStringLiteral("Wollen Sie auch die Waffenarten initialisieren ?"),
     {QStringLiteral("WaffenArten")},
     {QStringLiteral("WaffenArten")}},
    {QStringLiteral("Wollen Sie auch die Pflichttabellen initialisieren ?"),
     {QStringLiteral("PflichtTabelleNamen"), QStringLiteral("PflichtTabellen"),
      QStringLiteral("PflichtTabellenEintraege")},
     {QStringLiteral("PflichtTabelleNamen"), QStringLiteral("PflichtTabellen"),
      QStringLiteral("PflichtTabellenEintraege")}},
    {QStringLiteral("Wollen Sie auch die Stichdefinitionen initialisieren ?"),
     {QStringLiteral("StichDefinitionen")},
     {QStringLiteral("StichDefinitionen")},
     QStringLiteral("StichDefinitionen")},
    {QStringLiteral("Wollen Sie auch die Kranzlimiten initialisieren ?"),
     {QStringLiteral("KranzLimiten")},
     {QStringLiteral("KranzLimiten")}},
    {QStringLiteral("Wollen Sie die Gruppen, Gruppenschützen und Preise initialisieren ?"),
     {QStringLiteral("GruppenPreise"), QStringLiteral("Gruppen"), QStringLiteral("GruppenSchuetzen")},
     {QStringLiteral("GruppenPreise"), QStringLiteral("Gruppen"), QStringLiteral("GruppenSchuetzen")}},
};

// Dropped users first, so that every drop finds its view unused.
const QStringList viewsEntfernen{
    QStringLiteral("Rangeurliste"),   QStringLiteral("GruppenMitChef"), QStringLiteral("GruppenStandblatt"), QStringLiteral("GruppenSchuetzenDaten"),
    QStringLiteral("Standblatt"),     QStringLiteral("Standblatt1"),       QStringLiteral("Standblatt2"),
    QStringLiteral("Standblatt3"),    QStringLiteral("Standblatt4"),       QStringLiteral("Standblatt5"),
    QStringLiteral("Stich1"),         QStringLiteral("Stich2"),            QStringLiteral("Stich3"),
    QStringLiteral("Stich4"),         QStringLiteral("Stich5")};

const QStringList standblattViews{
    QStringLiteral("Stich1"),      QStringLiteral("Stich2"),      QStringLiteral("Stich3"),
    QStringLiteral("Stich4"),      QStringLiteral("Stich5"),      QStringLiteral("Standblatt"),
    QStringLiteral("Standblatt1"), QStringLiteral("Standblatt2"), QStringLiteral("Standblatt3"),
    QStringLiteral("Standblatt4"), QStringLiteral("Standblatt5")};

const QStringList gruppenViews{QStringLiteral("GruppenMitChef"), QStringLiteral("GruppenSchuetzenDaten"),
                               QStringLiteral("GruppenStandblatt")};

class Ablauf
{
public:
    explicit Ablauf(Database& datenbank)
        : m_datenbank(datenbank)
        , m_umbau(datenbank, DatabaseCreator::eventDatabaseScripts().schema)
    {
    }

    void fuehreAus()
    {
        if (!frage(frageInitialisieren))
            return;
        const bool views = frage(frageViews);
        if (views)
            for (const QString& view : viewsEntfernen)
                m_umbau.entferneView(view);
        baue(schuetzenUndResultate);
        if (frage(frageZusatzText))
            ergaenzeZusatzText();
        if (views)
            erzeuge(standblattViews);
        for (const Teil& teil : definitionen)
            baue(teil);
        if (views)
            erzeuge(gruppenViews);
        erzeugeAenderungsTrigger();
        ergaenzeNamensSuche();
        // An older festival gets the clubs' registration; a view dropped above comes back.
        AnmeldeTabellen::ergaenze(m_datenbank);
    }

private:
    static bool frage(const QString& text) { return Dialoge::aktuell().frage(text); }

    void baue(const Teil& teil)
    {
        if (!frage(teil.frage))
            return;
        m_umbau.pruefeUnbenutzt(teil.entfernen);
        if (!teil.vorherLeeren.isEmpty())
            m_umbau.leereTabelle(teil.vorherLeeren);
        for (const QString& tabelle : teil.entfernen)
            m_umbau.entferneTabelle(tabelle);
        erzeuge(teil.erzeugen);
    }

    void erzeuge(const QStringList& namen)
    {
        for (const QString& name : namen)
            m_umbau.erzeuge(name);
    }

    // The upgrade of a result table from before ZusatzText; a table that has
    // the column (every re-created one does) needs nothing.
    void ergaenzeZusatzText()
    {
        if (!m_umbau.spalteVorhanden(QStringLiteral("Resultate"), QStringLiteral("ZusatzText")))
            m_datenbank.execute(QStringLiteral("ALTER TABLE Resultate \nADD ZusatzText         VARCHAR(40); "));
    }

    // The change signal of the results server on every table there is: a
    // rebuilt table has lost its trigger, an older festival never had one.
    void erzeugeAenderungsTrigger()
    {
        static const QRegularExpression trigger(QStringLiteral("^CREATE OR ALTER TRIGGER \\w+ FOR (\\w+) "),
                                                QRegularExpression::CaseInsensitiveOption);
        for (const QString& anweisung : DatabaseCreator::eventDatabaseScripts().schema)
            if (const auto treffer = trigger.match(anweisung); treffer.hasMatch() && m_datenbank.exists(treffer.captured(1)))
                m_datenbank.execute(anweisung);
    }

    // The indexes the shooter list finds a name typed or searched in any case
    // by, and walks its pages by both ways; an older festival lacks them, or
    // has the name index without the number.
    void ergaenzeNamensSuche()
    {
        if (!m_datenbank.exists(QStringLiteral("SFSchuetzen")))
            return;
        if (!indexVorhanden(m_datenbank, QStringLiteral("IDX_NAME_AB"))) {
            if (indexVorhanden(m_datenbank, QStringLiteral("IDX_NAME")))
                m_datenbank.execute(QStringLiteral("DROP INDEX idx_name"));
            m_umbau.erzeuge(QStringLiteral("idx_name"));
            m_umbau.erzeuge(QStringLiteral("idx_name_ab"));
        }
        for (const QString& index : {QStringLiteral("idx_name_gross"), QStringLiteral("idx_name_klein")})
            if (!indexVorhanden(m_datenbank, index.toUpper()))
                m_umbau.erzeuge(index);
    }

    Database& m_datenbank;
    DatenbankUmbau m_umbau;
};

} // namespace

namespace DatenbankInit {

void fuehreAus(Database& datenbank)
{
    try {
        Ablauf(datenbank).fuehreAus();
    } catch (const DatabaseError& fehler) {
        Dialoge::aktuell().datenbankFehler(fehler);
    }
}

} // namespace DatenbankInit
