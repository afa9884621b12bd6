#pragma once
// The name of a project's post table, checked once where it is made.

#include <QString>

namespace kk {

// The post table of one project: "P" and eight digits. Made from a name or a project ID, and
// checked then: a name of another form makes a value that holds no table. Only a value that
// holds one gives its name to a statement; the name as offered stays for the message that
// refuses it.
class Posttabel {
public:
    Posttabel() = default;  // no table
    // Checks the name. Not explicit, so that a name may stand where a post table is asked for.
    Posttabel(const QString& naam);
    Posttabel(const char* naam) : Posttabel(QString::fromUtf8(naam)) {}
    static Posttabel VanProject(double projectID);

    bool Geldig() const { return geldig; }
    // The table's name; empty when the value holds no table.
    QString Naam() const { return geldig ? naam : QString(); }
    // The name as it was offered.
    const QString& Tekst() const { return naam; }

    bool operator==(const Posttabel& ander) const = default;

private:
    QString naam;
    bool geldig = false;
};

} // namespace kk
