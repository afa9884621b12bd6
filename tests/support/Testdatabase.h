#pragma once
// A database of a test's own on the private server that the test command started. The
// installation settings file named by $KNIKKAARTEN_INSTALLATIE tells how to reach it.

#include <QString>
#include <QStringList>

namespace kk {

class Testdatabase {
public:
    // Creates kt_test_<naam>_<process> afresh and connects the program's connection to it. With tabellen,
    // creates those tables through the program's own definitions. The saves' marks' table is made
    // in any case.
    explicit Testdatabase(const QString& naam, const QStringList& tabellen = {});
    ~Testdatabase();  // drops the database

    bool ok() const { return gelukt; }
    QString Naam() const { return database; }
    // A connect string for a second connection to the same database.
    QString Verbindingstekst() const;

    static QString Server() { return QStringLiteral("127.0.0.1"); }

private:
    QString database;
    bool gelukt = false;
};

class DbVerbinding;

// The tables of the database the program's connection is on, in capitals and sorted.
QStringList Tabellen();

// The first column of every row of a select, as the program writes each value; on the
// program's connection, or on another.
QStringList Kolom(const QString& opdracht);
QStringList Kolom(const QString& opdracht, DbVerbinding& verbinding);

} // namespace kk
