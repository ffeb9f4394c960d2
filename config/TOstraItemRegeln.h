#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the field dictionary's items window without its controls:
// checking a typed item and generating the CREATE TABLE statement of a table
// described field by field.

// The data types an item may have, in the order the pick list offers them.
const QStringList& ostraTypen();
// The character types, whose length is a number of characters.
bool istZeichenTyp(const QString& typ);

// An item as typed into the mask; checking may rewrite length and decimals.
struct OstraItemEingabe
{
    QString tabelle;
    QString typ;
    QString laenge;
    QString dezimalen;
    QString pmkNr;
    QString reihenfolge;
};

// The messages of the checks in their order, each to be shown; none when the
// item may be saved. A character type gets decimals "0", a type other than
// the character types and DECIMAL gets length "1".
QStringList PruefeOstraItem(OstraItemEingabe& eingabe);

// A whole number as typed; nullopt for a text that is none (also empty).
std::optional<int> ganzeZahl(const QString& text);
// The message for a text that should be a whole number and is not.
QString keineGanzeZahl(const QString& text);

// A condition as SQL: its string literal, or NULL for none.
QString bedingungLiteral(const QString& bedingung);

// A name as the database takes it unquoted: a letter, then letters, digits, "_" or "$".
bool istSqlName(const QString& name);

// One stored item of a table, as the generator reads it.
struct OstraItem
{
    QString name;
    QString typ;
    int laenge = 1;
    int dezimalen = 0;
    int pmkNr = 0;
    QString bedingung; // empty for none
};

// The lines of the CREATE TABLE statement for the items given in their
// creation order; the fields whose key number is above 0 form the primary key.
QStringList TabellenAnweisung(const QString& tabelle, const QList<OstraItem>& items);
