#pragma once

#include <QString>
#include <QStringList>

class Database;

// Drops and re-creates tables, indexes and views of a database with the
// definitions of its delivered script, so that a rebuilt object is exactly
// the delivered one. Every statement takes effect by itself; a rejected one
// throws DatabaseError.
class DatenbankUmbau
{
public:
    DatenbankUmbau(Database& datenbank, QStringList skript);

    // "DROP TABLE name ;" (and the others) only when the object exists: an
    // object that is missing is nothing to drop, and stopping there would
    // leave the rebuild half done.
    void entferneTabelle(const QString& name);
    void entferneView(const QString& name);
    void entferneIndex(const QString& name);
    // "DELETE FROM name ;" when the table exists.
    void leereTabelle(const QString& name);

    // Runs the script's CREATE statement of the table, view or index.
    void erzeuge(const QString& name);

    // Throws, before anything is dropped, when a view other than those named
    // as going too still reads one of the tables: the drop would be rejected
    // after the tables before it were gone.
    void pruefeUnbenutzt(const QStringList& tabellen, const QStringList& mitEntfernt = {});

    bool spalteVorhanden(const QString& tabelle, const QString& spalte);

private:
    bool hatZeile(const QString& sql);

    Database& m_datenbank;
    QStringList m_skript;
};
