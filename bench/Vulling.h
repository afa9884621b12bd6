#pragma once
// The bench's database: made afresh on the private server and filled to a shop's size with a
// few set-based statements.

#include <QString>

namespace bank {

// The shape of the data. Project 1 is the big one: its parts each hold the same number of
// schedules, and every schedule the same number of posts.
struct Omvang {
    int projecten = 2000;
    int staten = 10000;          // schedules over every project, project 1's included
    int delenProject1 = 10;
    int statenPerDeel = 10;      // in project 1
    int postenPerStaat = 100;    // in project 1
    int vrachtbrieven = 3000;    // waybills, in turn in each state; 3 of 5 other schedules are on one
    // The project of the totals lists, made by its step and deleted after it: many schedules of
    // few posts, so that the lists fill their pages.
    int delenStatenproject = 10;
    int statenPerDeelStatenproject = 200;
    int postenPerStaatStatenproject = 5;
    int PostenProject1() const { return delenProject1 * statenPerDeel * postenPerStaat; }
    int StatenProject1() const { return delenProject1 * statenPerDeel; }
};

// Creates the database afresh (dropping databases earlier bench runs left) and connects the
// program's connection to it. False, with the reason on stderr, when that fails.
bool MaakDatabase(const QString& naam);
void VerwijderDatabase(const QString& naam);
// A connect string to the bench database for a connection of the bench's own.
QString Verbindingstekst(const QString& naam);

// Creates every table with the program's own definitions, loads the program's texts from the
// text file and fills master data, projects, parts, schedules, waybills and project 1's posts.
// Throws kk::DbFout.
void Vul(const Omvang& omvang, const QString& tekstbestand);

// Adds the project of the totals lists, after the other projects; returns its ID. Throws
// kk::DbFout.
double VulStatenproject(const Omvang& omvang);

// The post weights of project 1 and its schedules' weights back to zero, so that a
// recalculation has every row to write again.
void WisGewichten(const Omvang& omvang);

} // namespace bank
