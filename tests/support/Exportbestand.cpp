/*
 * Builds fixed-width lines of the export file by overwriting blanks at positions counted from 1.
 * It groups them into projects, each with one part, ten schedules and their posts, and encodes
 * them with CR LF line ends. Bestandsregels drives Project, Onderdeel, Knikkaart and Post, which
 * all go through Regel. Bestandsposten reads the posts back, for the fields a test compares.
 */
#include "Exportbestand.h"

#include "schema/Codepagina.h"

#include <QList>
#include <algorithm>
#include <QStringList>

namespace kk::exportbestand {

QString Regel(char soort, int lengte, std::initializer_list<std::pair<int, QString>> velden)
{
    QString r(lengte, QLatin1Char(' '));
    r[0] = QLatin1Char(soort);
    // Each field overwrites as many characters as it has, so the line keeps its length unless a
    // field runs past the end: Regel('O', 48, {{2, "01"}}) puts 'O' at index 0 and "01" at indexes
    // 1 and 2.
    for (const auto& [pos, tekst] : velden) r.replace(pos - 1, tekst.size(), tekst);
    return r;
}

QString Segment(char teken)
{
    // Positions 43 to 52 and 63 to 67 are blank, 68 to 70 hold "NNN", and the rest is teken.
    QString r(70, QLatin1Char(teken));
    r.replace(42, 10, QString(10, QLatin1Char(' ')));
    r.replace(62, 5, QString(5, QLatin1Char(' ')));
    r.replace(67, 3, QStringLiteral("NNN"));
    return r;
}

QString Project(const QString& nummer) { return Regel('P', 362, {{2, nummer}, {7, QStringLiteral("Project ") + nummer}}); }
QString Onderdeel(const QString& nummer) { return Regel('O', 48, {{2, nummer}, {5, QStringLiteral("Deel ") + nummer}}); }
QString Knikkaart(const QString& nummer) { return Regel('B', 51, {{2, nummer}, {7, QStringLiteral("Staat ") + nummer}}); }

QString Post(int nr, int soort)
{
    // Only the last four digits are kept: nr 12345 gives "2345", and nr 7 gives "   7".
    const QString n = QString::number(nr % 10000).rightJustified(4);
    const QList<std::pair<int, QString>> gemeen = {{2, n}, {21, QStringLiteral("    4")}, {187, QStringLiteral("Vloer 'A' \\ \"B\"")},
                                                    {229, QStringLiteral(" 150")}, {234, QStringLiteral(" 148")},
                                                    {244, QStringLiteral("      12.50")}};
    QString r = Regel('S', 291, {});
    for (const auto& [pos, tekst] : gemeen) r.replace(pos - 1, tekst.size(), tekst);
    auto zet = [&r](int pos, const QString& t) { r.replace(pos - 1, t.size(), t); };
    switch (soort % 5) {
    case 0:
        zet(9, QStringLiteral("001"));
        zet(13, QStringLiteral("  12"));
        zet(27, QStringLiteral(" 100   0 90  50       "));
        zet(282, QStringLiteral("50"));
        break;
    case 1:
        zet(9, QStringLiteral("N  "));
        zet(13, QStringLiteral("Q131"));
        zet(27, QStringLiteral("  12  50"));
        zet(147, QStringLiteral("50052150"));
        zet(256, QStringLiteral("8-150"));
        zet(269, QStringLiteral("6-200"));
        break;
    default:
        // soort % 5 is 2, 3 or 4 here, so the letter is 'S', 'C' or 'D', and the string's first
        // two characters are never picked.
        zet(9, QString(QLatin1Char("xxSCD"[soort % 5])) + QStringLiteral("  "));
        zet(13, QStringLiteral("SUP1"));
        zet(27, QStringLiteral("   1  25"));
        break;
    }
    return r;
}

QStringList Bestandsregels(int projecten, int postenPerProject)
{
    QStringList regels;
    int post = 0;
    for (int p = 1; p <= projecten; ++p) {
        regels << Project(QString::number(p).rightJustified(4, QLatin1Char('0')));
        regels << Onderdeel(QStringLiteral("01"));
        for (int b = 1; b <= 10; ++b) {
            regels << Knikkaart(QString::number(b).rightJustified(4, QLatin1Char('0')));
            // Integer division: 25 posts per project give 2 per schedule, 20 in all, and fewer
            // than 10 give none. post runs on across projects and is also the kind, so the five
            // kinds cycle; 2 projects with 30 posts each make 84 lines.
            for (int i = 0; i < postenPerProject / 10; ++i) {
                ++post;
                regels << Post(post, post);
            }
        }
    }
    return regels;
}

QByteArray Windows1252(const QStringList& regels)
{
    // The join plus a trailing CR LF ends every line with CR LF, the last one too.
    return modCodepagina::NaarWindows1252(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray Utf8(const QStringList& regels)
{
    return (regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QList<Postwaarden> Bestandsposten(const QStringList& regels)
{
    QList<Postwaarden> uit;
    QString project, knikkaart;
    for (const QString& r : regels) {
        // Positions count characters, also of a character outside the basic plane.
        const QList<uint> t = r.toUcs4();
        // The width is clamped to what is left of the line, so a field past the end of a short
        // line reads short or empty.
        auto mid = [&t](int pos, int breedte) {
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(t.constData()) + pos - 1,
                                     std::max<qsizetype>(0, std::min<qsizetype>(breedte, t.size() - pos + 1)));
        };
        if (r.startsWith(QLatin1Char('P'))) project = mid(2, 4);
        else if (r.startsWith(QLatin1Char('B'))) knikkaart = mid(2, 4);
        else if (r.startsWith(QLatin1Char('S')))
            uit.append({project, knikkaart, QString::number(mid(2, 4).trimmed().toInt()).rightJustified(4, QLatin1Char('0')),
                        mid(229, 4).trimmed().toDouble(), mid(244, 11).trimmed().toDouble()});
    }
    return uit;
}

QByteArray Bestand(int projecten, int postenPerProject, const QString& laatsteCode)
{
    QStringList regels = Bestandsregels(projecten, postenPerProject);
    // Index 8 is position 9, the code field Post fills; the last line is a post only when
    // postenPerProject is at least 10.
    if (!laatsteCode.isEmpty()) regels.last().replace(8, 3, laatsteCode);
    return Windows1252(regels);
}

} // namespace kk::exportbestand
