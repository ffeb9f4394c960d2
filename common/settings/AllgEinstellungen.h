#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <array>

class Database;

// The program-wide options of the event program, read once at start-up from
// the general parameters (table AllgEinstellungen). Each group below is one
// parameter row; the defaults hold while its row is missing.
struct AllgEinstellungen
{
    // "Schützen Nummer"
    bool automatischeNummerierung = true;       // ParBox1; the number field is read-only
    bool nummerierungNeunerSchritte = false;    // ParBox2, only without automatic numbering
    bool cursorAufLizenzNr = false;             // ParBox4

    // "Standblattoptionen Nur 1 Standblatt"
    bool nurEinStandblatt = true;               // ParBox1
    bool querformatStandblatt = false;          // ParBox3
    bool querformatKarte = false;               // ParBox4

    // "Standblattoptionen Pro Stich 1 Standblatt": ParBox1..4, competitions 1..4
    std::array<bool, 4> standblattProStich{};

    // "Ranglistenoptionen 1"
    bool ranglisteNurEineSektionsArt = false;   // ParBox1
    bool ranglisteStammsektionen = false;       // ParBox2; no: guest sections

    // "Stichoptionen ISSF"
    bool issfModus = false;                     // ParBox1
    bool opFsModus = false;                     // ParBox2; never together with ISSF mode

    // "Stichoptionen ISSF 2"
    bool issf2Box1 = false;                     // ParBox1, read but unused
    bool issf2InnenzehnerUeberschreiben = false; // ParBox2
    bool issfNummerierung = false;              // ParBox3
    int issf2Text = 1;                          // ParText as an integer, unused
    int issfOffset = 20;                        // ParWertGanz, offset of Mail from Tel

    // "Stichoptionen Waffe"
    bool waffeUebertragen = true;               // ParBox1; no: only into empty choices

    // "Stichoptionen Auszeichnungen"
    bool karteVerlangtKranzkarte = false;       // ParBox1

    // "Stichoptionen Stiche addieren"
    bool stich4Gesamtresultat = false;          // ParBox1
    bool stich3Gesamtresultat = false;          // ParBox2
    bool stich2KumuliertStich1 = false;         // ParBox3
    bool stich3KumuliertStich2 = false;         // ParBox4
    int anzahlKumulierteDoppel = 0;             // ParWertGanz; 0: no accumulation

    // "Stichoptionen Stiche kopieren"
    bool stich2KopiertStich1Variante1 = false;  // ParBox1
    bool stich2KopiertStich1Variante2 = false;  // ParBox2
    bool stich3KopiertStich1 = false;           // ParBox3
    bool stich4KopiertStich1 = false;           // ParBox4

    // "Stichoptionen Einzelschuesse"
    bool einzelschuesse = false;                // ParBox1

    QString ranglistentitel1;                   // "Ranglistentitel 1", ParText
    QString ranglistentitel2;                   // "Ranglistentitel 2", ParText

    // The public address of the results server, ParText without blanks
    // around it; empty: the shooting cards carry no code to it.
    inline static const QString anzeigetafelSchluessel = QStringLiteral("Anzeigetafel Adresse");
    QString anzeigetafelAdresse;

    bool operator==(const AllgEinstellungen&) const = default;

    // One parameter row by column: ParParameter, ParText, ParWertGanz,
    // ParBox1 .. ParBox4. Missing columns read as NULL.
    using Zeile = QVariantMap;

    // Applies a row whose key is known (exact comparison); others change nothing.
    // A box is yes only when it holds 1.
    void wendeZeileAn(const Zeile& zeile);

    // The defaults with the rows applied in the order given.
    static AllgEinstellungen ausZeilen(const QList<Zeile>& zeilen);

    // Reads all parameter rows ordered by key. Throws DatabaseError.
    static AllgEinstellungen InitAllgEinstellungen(Database& db);
};
