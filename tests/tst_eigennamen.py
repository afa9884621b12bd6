#!/usr/bin/env python3
"""scripts/eigennamen on small trees of its own: the clashes, pragmas, specializations and macros
that a bundle carries over to the files after one are refused; what stays apart passes.

Each case writes a scratch tree (src/<folder>/..., as the program's) and runs the check on it."""
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scripts', 'eigennamen')

KNIPTEKENS_H = 'namespace kk { QString KnipTekens(const QString& t, int n); }\n'
STAMTABEL_H = 'namespace kk::stamtabellen { QString OpmakenHeel(double w); }\n'
TWIPS_H = 'namespace kk::Twips { int NaarPixels(int twips); }\n'
GLOBALEN_H = 'namespace modKnikkaarten { extern int Verbinding; }\n'
AFDRUKKEN_H = 'namespace modAlgemeen { Afdrukvlak& Printer(); }\n'
# The icon's own Printer() in kk, which a bundle shows to every file after it.
PICTOGRAM = 'namespace kk {\nnamespace {\nQIcon Printer() { return {}; }\n}\nQIcon Knop() { return Printer(); }\n}\n'


def printer_onder(richtlijn):
    """A list print in kk that calls Printer() under a "using namespace" written this way."""
    return {'src/core/Afdrukken.h': AFDRUKKEN_H, 'src/core/Pictogrammen.cpp': PICTOGRAM,
            'src/core/Lijstafdruk.cpp': richtlijn + 'namespace kk {\nvoid Lijst() { Printer().staand = true; }\n}\n'}

# (case, files, names the check must report; none: it must pass)
GEVALLEN = [
    ('a file-local overload in an inner namespace takes a later file\'s call to the outer one', {
        'src/core/Tekst.h': KNIPTEKENS_H,
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nnamespace {\n'
                                'long KnipTekens(const QString& t, long n) { return n; }\n}\n'
                                'long Lengte() { return KnipTekens(QString(), 2); }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk::lijsten {\nQString Kort() { return KnipTekens("abcdef", 3); }\n}\n',
    }, ['KnipTekens']),
    ('a static name in a namespace takes another file\'s calls from that namespace to its global one', {
        'src/lists/Eerste.cpp': 'namespace {\nint Teller() { return 1; }\n}\n'
                                'namespace kk::lijsten {\nint Een() { return Teller(); }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\nstatic int Teller() { return 2; }\nint Twee() { return Teller(); }\n}\n',
    }, ['Teller']),
    ('a using-declaration takes the calls of a later file\'s own function of that name', {
        'src/masterdata/Stamtabel.h': STAMTABEL_H,
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nusing stamtabellen::OpmakenHeel;\n'
                                'QString Toon() { return OpmakenHeel(2.0); }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk::lijsten {\nnamespace {\nQString OpmakenHeel(int w) { return {}; }\n}\n'
                                'QString Heel() { return OpmakenHeel(3); }\n}\n',
    }, ['OpmakenHeel']),
    ('a using-declaration in an inner namespace hides a header\'s name of an outer one', {
        'src/core/Tekst.h': KNIPTEKENS_H,
        'src/core/Ander.h': 'namespace kk::ander { long KnipTekens(long n); }\n',
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nusing ander::KnipTekens;\n}\n',
    }, ['KnipTekens']),
    ('two file-local names in one namespace, and one a header declares there', {
        'src/core/Tekst.h': KNIPTEKENS_H,
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nnamespace {\nint Breedte() { return 1; }\n}\n}\n'
                                'namespace kk {\nstatic QString KnipTekens(const QString& t, int n) { return t; }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk::lijsten {\nstatic int Breedte() { return 2; }\n}\n',
    }, ['Breedte', 'KnipTekens']),
    ('one using-declaration in two files, one of a header\'s name where its namespace is used', {
        'src/core/Twips.h': TWIPS_H,
        'src/core/Globalen.h': GLOBALEN_H,
        'src/lists/Eerste.cpp': 'using namespace modKnikkaarten;\nusing kk::Twips::NaarPixels;\n'
                                'using modKnikkaarten::Verbinding;\nint Een() { return NaarPixels(Verbinding); }\n',
        'src/lists/Tweede.cpp': 'using kk::Twips::NaarPixels;\nint Twee() { return NaarPixels(2); }\n',
    }, []),
    ('names alike side by side, in other folders, or where no other file\'s code meets them', {
        'src/core/Tekst.h': KNIPTEKENS_H,
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nnamespace {\nint Plaatsen() { return 1; }\n}\n'
                                'int Een() { return Plaatsen(); }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk::vormen {\nstatic int Plaatsen() { return 2; }\n'
                                'int Twee() { return Plaatsen(); }\n}\n',
        'src/lists/Derde.cpp': 'using namespace kk::vormen;\nnamespace kk {\nnamespace {\nint Plaatsen() { return 3; }\n}\n'
                               'int Drie() { return Plaatsen(); }\n}\n',
        'src/lists/Vierde.cpp': 'namespace {\nint Teller() { return 1; }\n}\nint Vier() { return Teller(); }\n',
        'src/lists/Vijfde.cpp': 'namespace kk {\nstatic int Teller() { return 2; }\nint Vijf() { return Teller(); }\n}\n',
        'src/search/Eerste.cpp': 'namespace kk::lijsten {\nnamespace {\nint Plaatsen() { return 5; }\n}\n}\n',
    }, []),
    ('a using-directive in a function takes another file\'s file-local name of its namespace', {
        'src/core/Afdrukken.h': AFDRUKKEN_H, 'src/core/Pictogrammen.cpp': PICTOGRAM,
        'src/core/Lijstafdruk.cpp': 'namespace kk {\nvoid Lijst()\n{\n    using namespace modAlgemeen;\n'
                                    '    Printer().staand = true;\n}\n}\n',
    }, ['Printer']),
    ('an indented using-directive', printer_onder('    using namespace modAlgemeen;\n'), ['Printer']),
    ('a using-directive of a namespace written from the global one', printer_onder('using namespace ::modAlgemeen;\n'),
     ['Printer']),
    ('a using-directive inside a namespace', printer_onder('namespace kk { using namespace modAlgemeen; }\n'),
     ['Printer']),
    ('a using-directive in a function of a namespace the file-local name does not stand in, or in the same file, '
     'and a qualified call', {
        'src/core/Afdrukken.h': AFDRUKKEN_H,
        'src/core/Pictogrammen.cpp': 'namespace kk::vormen {\nnamespace {\nQIcon Printer() { return {}; }\n}\n}\n',
        'src/core/Lijstafdruk.cpp': 'namespace kk::lijsten {\nvoid Lijst()\n{\n    using namespace modAlgemeen;\n'
                                    '    Printer().staand = true;\n}\n}\n',
        'src/core/Knoppen.cpp': 'namespace kk::knoppen {\nnamespace {\nQIcon Printer() { return {}; }\n}\n'
                                'void Knop()\n{\n    using namespace modAlgemeen;\n    Printer();\n}\n}\n',
        'src/core/Staat.cpp': 'namespace kk::vormen {\nvoid Staat() { modAlgemeen::Printer().staand = false; }\n}\n',
    }, []),
    ('a macro a source file leaves defined, or defines again after its #undef', {
        'src/lists/Eerste.cpp': '#define BREEDTE 3\nint Een() { return BREEDTE; }\n',
        'src/lists/Tweede.cpp': '#define HOOGTE(x) (x)\n#undef HOOGTE\n#define HOOGTE(x) (2 * x)\n',
    }, ['BREEDTE', 'HOOGTE']),
    ('a macro undefined at the end of its file', {
        'src/lists/Eerste.cpp': '#define BREEDTE 3\nint Een() { return BREEDTE; }\n#undef BREEDTE\n',
    }, []),
    ('enumerators, constants and namespace aliases of one name in two files of a folder', {
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nenum Kant { Links, Rechts };\n}\n'
                                'const int Marge = 10;\nconstexpr auto Rand = 2;\nnamespace ks = kk::staten;\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\nenum Uitlijning { Links, Midden };\n'
                                'constexpr double Marge = 2.5;\nconst QString Rand = "x";\n'
                                'namespace ks = kk::stamtabellen;\n}\n',
    }, ['Links', 'Marge', 'Rand', 'ks']),
    ('scoped and member enumerators, constants of other namespaces or declared extern, one alias of one namespace', {
        'src/core/Parameters.h': 'namespace kk { extern const int Grens; }\n',
        'src/lists/Eerste.cpp': 'namespace kk {\nenum class Kant { Links, Rechts };\nstruct Vak { enum { Midden }; };\n'
                                'const int Grens = 4;\nnamespace ks = kk::staten;\n'
                                'namespace lijsten {\nconst int Marge = 10;\n}\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\nenum class Uitlijning { Links, Midden };\nnamespace ks = kk::staten;\n'
                                'namespace vormen {\nconstexpr double Marge = 2.5;\n}\n'
                                'void Vorm()\n{\n    namespace kn = kk::knikkaart;\n}\n}\n',
        'src/lists/Derde.cpp': 'namespace kk {\nvoid Derde()\n{\n    namespace kn = kk::labels;\n}\n}\n',
    }, []),
    ('a file-local name that takes another file\'s unqualified call of a standard function', {
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nint floor(double x) { return int(x); }\n}\n}\n'
                                'static int abs(int x) { return x; }\n',
        'src/lists/Tweede.cpp': '#include <cmath>\nnamespace kk {\ndouble Heel(double x) { return floor(x) + abs(-1); }\n}\n',
    }, ['abs', 'floor']),
    ('a standard function called qualified, named in a comment or a text, or brought in by its own using-declaration', {
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nint floor(double x) { return int(x); }\n}\n'
                                'using std::round;\n}\n',
        'src/lists/Tweede.cpp': '#include <cmath>\nnamespace kk {\n// floor(x) would do\n'
                                'double Heel(double x) { return std::floor(x) + ::floor(x) + round(x); }\n'
                                'const char* Uitleg() { return "floor(x)"; }\n}\n',
    }, []),
    ('constants written over two lines or as a constant array of pointers hide a header\'s name', {
        'src/core/Koppen.h': 'namespace kk { extern const char* const Koppen[]; QStringList Kolommen(); }\n',
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nconst char* const Koppen[] = {"Naam", "Maat"};\n'
                                'constexpr std::array<const char*, 2>\n    Kolommen = {"a", "b"};\n}\n',
    }, ['Koppen', 'Kolommen']),
    ('a file\'s own pointer to constant text, and its constants declared extern or inline over two lines', {
        'src/core/Koppen.h': 'namespace kk { extern const char* Titel; QStringList Kolommen(); int Rand(); }\n',
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nconst char* Titel = "Lijst";\n}\n'
                                'namespace kk::lijsten {\ninline constexpr std::array<const char*, 2>\n'
                                '    Kolommen = {"a", "b"};\nextern const int\n    Rand;\n}\n',
    }, []),
    ('a using-directive through a namespace alias', printer_onder('namespace ma = modAlgemeen;\nusing namespace ma;\n'),
     ['Printer']),
    ('a using-directive through a namespace alias of a function', {
        'src/core/Afdrukken.h': AFDRUKKEN_H, 'src/core/Pictogrammen.cpp': PICTOGRAM,
        'src/core/Lijstafdruk.cpp': 'namespace kk {\nvoid Lijst()\n{\n    namespace ma = ::modAlgemeen;\n'
                                    '    using namespace ma;\n    Printer().staand = true;\n}\n}\n',
    }, ['Printer']),
    ('the headers of a test folder and of the bench', {
        'tests/editor/Editortest.h': 'namespace kk::proef { int Rij(int n); }\n',
        'tests/editor/tst_velden.cpp': 'namespace kk::proef {\nnamespace {\nlong Rij(long n) { return n; }\n}\n}\n',
        'bench/Vulling.h': 'namespace bank { void Vul(int n); }\n',
        'bench/Meting.cpp': 'namespace bank::meting {\nnamespace {\nvoid Vul(long n) {}\n}\n}\n',
    }, ['Rij', 'Vul']),
    ('a test folder\'s header in another test folder', {
        'tests/editor/Editortest.h': 'namespace kk::proef { int Rij(int n); }\n',
        'tests/lists/tst_lijsten.cpp': 'namespace kk::proef {\nnamespace {\nlong Rij(long n) { return n; }\n}\n}\n',
    }, []),
    ('code in a namespace by an initializer or a definition of a qualified name', {
        'src/lists/Eerste.cpp': 'namespace kk::lijsten {\nnamespace {\nint Breedte(long n) { return 1; }\n'
                                'QString Kop() { return "x"; }\n}\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\nnamespace {\nint Breedte(int n) { return 2; }\n}\n'
                                'namespace lijsten {\nint Marge = Breedte(3);\n}\n}\n',
        'src/lists/Derde.cpp': 'namespace kk {\nnamespace {\nQString Kop() { return "y"; }\n}\n}\n'
                               'std::string kk::lijsten::Naam() { return Kop().toStdString(); }\n',
    }, ['Breedte', 'Kop']),
    ('a #undef the preprocessor never reads', {
        'src/lists/Eerste.cpp': '#define BREEDTE 3\nint Een() { return BREEDTE; }\n#if 0\n#undef BREEDTE\n#endif\n',
        'src/lists/Tweede.cpp': '#define HOOGTE 3\n#if 1\n#else\n#undef HOOGTE\n#endif\n',
    }, ['BREEDTE', 'HOOGTE']),
    ('a #define the preprocessor never reads, an #undef it may read', {
        'src/lists/Eerste.cpp': '#if 0\n#define BREEDTE 3\n#endif\n#define HOOGTE 2\n#if 0\n#elif KK_X\n#undef HOOGTE\n#endif\n',
        'src/lists/Tweede.cpp': '#define DIEPTE 3\n#if 0\n#else\n#undef DIEPTE\n#endif\n',
    }, []),
    ('a static function that a call from another namespace finds by its arguments\' types', {
        'src/core/Vak.h': 'namespace kk { struct Vak { int breedte = 0; }; }\n',
        'src/lists/Eerste.cpp': 'namespace kk {\nstatic int Maat(const Vak& v, int n) { return n; }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk::lijsten {\nnamespace {\nint Maat(const Vak& v, long n) { return 2; }\n}\n'
                                'int Twee() { return Maat(Vak{}, 2); }\n}\n',
    }, ['Maat']),
    ('one in the anonymous namespace, or static of plain types only', {
        'src/core/Vak.h': 'namespace kk { struct Vak { int breedte = 0; }; }\n',
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nint Maat(const Vak& v, int n) { return n; }\n}\n'
                                'static int Breedte(const int n, unsigned long) { return n; }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk::lijsten {\nnamespace {\nint Maat(const Vak& v, long n) { return 2; }\n'
                                'int Breedte(long n) { return 2; }\n}\nint Twee() { return Maat(Vak{}, Breedte(2)); }\n}\n',
    }, []),
    ('a file-local operator on a type of a header, or on a library type under a name of its own', {
        'src/core/Kant.h': 'namespace kk { enum Kant { Links, Rechts }; }\n',
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nbool operator<(Kant a, Kant b) { return a > b; }\n}\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\nusing Paar = std::pair<int, int>;\n'
                                'static bool operator==(const Paar& a, const Paar& b) { return a.first == b.first; }\n}\n',
    }, ['operator <', 'operator ==']),
    ('operators of one sign in two files, each for a type of its own', {
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nstruct Rij { int n; };\n'
                                'bool operator<(const Rij& a, const Rij& b) { return a.n < b.n; }\n}\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\nenum class Kolom { A, B };\n'
                                'static bool operator<(Kolom a, Kolom b) { return int(a) > int(b); }\n}\n',
    }, []),
    ('a standard function passed rather than called, a Qt function', {
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nint toupper(int c) { return c; }\n'
                                'int qRound(double x) { return int(x); }\n}\n}\n',
        'src/lists/Tweede.cpp': '#include <algorithm>\nnamespace kk {\nvoid Groot(std::string& s)\n{\n'
                                '    std::transform(s.begin(), s.end(), s.begin(), toupper);\n}\n'
                                'int Heel(double x) { return qRound(x); }\n}\n',
    }, ['qRound', 'toupper']),
    ('a standard function passed qualified, a member of its name', {
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\nint toupper(int c) { return c; }\n}\n}\n',
        'src/lists/Tweede.cpp': '#include <algorithm>\nnamespace kk {\nvoid Groot(std::string& s)\n{\n'
                                '    std::transform(s.begin(), s.end(), s.begin(), ::toupper);\n'
                                '    Zet(s.begin(), &Vak::toupper, w.toupper);\n}\n}\n',
    }, []),
    ('a pragma that changes a setting without its pop holds for the files after it in the bundle', {
        'src/shapes/BF2D.cpp': '#pragma pack(1)\nnamespace kk::vormen {\nstruct Kop { char soort; int lengte; };\n}\n',
        'src/shapes/Machine.cpp': '#pragma pack(push, 2)\nstruct Rij { char a; int b; };\n',
        'src/shapes/Staaf.cpp': '#pragma GCC diagnostic ignored "-Wconversion"\n#pragma pack(pop)\n',
        'src/shapes/Vorm.cpp': '_Pragma("GCC optimize(\\"O0\\")")\nint Vorm() { return 1; }\n',
        'src/shapes/Teken.cpp': 'QT_WARNING_DISABLE_GCC("-Wfloat-equal")\n'
                                'bool Gelijk(double a, double b) { return a == b; }\n',
        'src/core/Pakket.h': '#pragma once\n#pragma GCC visibility push(hidden)\nnamespace kk { int Pak(); }\n',
    }, ['#pragma pack(1)', '#pragma pack(push, 2)', '#pragma GCC diagnostic ignored "-Wconversion"', '#pragma pack(pop)',
        '_Pragma("GCC optimize(\\"O0\\")")', 'QT_WARNING_DISABLE_GCC("-Wfloat-equal")',
        '#pragma GCC visibility push(hidden)']),
    ('a pragma that switches off a warning of the bundles\' guard, popped or not; one a macro leaves set; '
     'one the check does not know', {
        'src/shapes/BF2D.cpp': '#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored "-Wunused-function"\n'
                               'namespace {\nint Rest() { return 1; }\n}\n#pragma GCC diagnostic pop\n',
        'src/shapes/Machine.cpp': '#define STIL _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \\"-Wshadow\\"")\n'
                                  'STIL\n#undef STIL\n',
        'src/shapes/Staaf.cpp': '#pragma GCC poison printf\n',
    }, ['#pragma GCC diagnostic ignored "-Wunused-function"', '_Pragma("GCC diagnostic push")',
        '#pragma GCC poison printf']),
    ('pragmas popped in their own file or macro, set back, harmless, in a comment or never read', {
        'src/shapes/BF2D.cpp': '#pragma pack(push, 1)\nstruct Kop { char soort; int lengte; };\n#pragma pack(pop)\n'
                               '#pragma pack(2)\nstruct Rij { char a; int b; };\n#pragma pack()\n',
        'src/shapes/Machine.cpp': '#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored "-Wconversion"\n'
                                  '#pragma GCC diagnostic pop\nQT_WARNING_PUSH\nQT_WARNING_DISABLE_GCC("-Wfloat-equal")\n'
                                  'QT_WARNING_POP\n#pragma GCC push_options\n#pragma GCC optimize("O0")\n'
                                  '#pragma GCC pop_options\n',
        'src/shapes/Staaf.cpp': '#define STIL(x) _Pragma("GCC diagnostic push") x _Pragma("GCC diagnostic pop")\n'
                                '#undef STIL\n// #pragma pack(1)\nconst char* Uitleg = "#pragma pack(1)";\n'
                                '#if 0\n#pragma pack(1)\n#endif\n#pragma message("staaf")\n',
        'src/core/Pakket.h': '#pragma once\n#pragma pack(push, 4)\nnamespace kk { struct Pak { char a; int b; }; }\n'
                             '#pragma pack(pop)\n',
    }, []),
    ('an inline function, a constexpr function and function templates of a source file outside its anonymous '
     'namespace', {
        'src/core/Twips.h': 'namespace kk::Twips { int NaarPixels(double twips); }\n',
        'src/printing/Kaart.cpp': 'namespace kk::Twips {\ninline int NaarPixels(int twips) { return twips / 15; }\n}\n',
        'src/printing/Klad.cpp': 'namespace kk::klad {\nconstexpr int Rand(int n) { return n + 2; }\n'
                                 'template <class T>\nT Helft(T t) { return t / 2; }\n'
                                 'static inline int Kwart(int n) { return n / 4; }\n}\n',
    }, ['NaarPixels', 'Rand', 'Helft', 'Kwart']),
    ('inline functions and templates in the anonymous namespace, members defined inline, constexpr constants', {
        'src/core/Twips.h': 'namespace kk::Twips { int NaarPixels(double twips); }\n',
        'src/printing/Kaart.cpp': 'namespace kk::knikkaart {\nnamespace {\ninline int Pixels(int twips) { return twips; }\n'
                                  'template <class T> T Helft(T t) { return t / 2; }\nconstexpr int Rand(int n) { return n; }\n'
                                  'template <class T> struct Is { static constexpr bool waar = false; };\n'
                                  'template <class T> struct Is<T*> { static constexpr bool waar = true; };\n'
                                  'template <> struct Is<int> { static constexpr bool waar = true; };\n}\n'
                                  'inline void Kaart::Teken() {}\nconstexpr int Vak::Breedte() const { return 1; }\n}\n',
    }, []),
    ('a function or variable marked unused, which the compiler then does not report when a bundle left it so', {
        'src/lists/Eerste.cpp': 'namespace kk {\nnamespace {\n[[maybe_unused]] int Breedte(int n) { return n; }\n'
                                '__attribute__((unused)) int Stand = 1;\n}\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\nint Twee([[maybe_unused]] int n)\n{\n    [[maybe_unused]] int m = 2;\n'
                                '    return 2;\n}\n}\n',
    }, ['Breedte', 'Stand']),
    ('an explicit or partial specialization of a header\'s template in a source file', {
        'src/core/Opmaak.h': 'namespace kk {\ntemplate <class T> QString Opmaak(T w) { return {}; }\n'
                             'template <class T> struct Maat { static constexpr int n = 1; };\n}\n',
        'src/lists/Eerste.cpp': 'namespace kk {\ntemplate <>\nQString Opmaak<double>(double w) { return "x"; }\n}\n',
        'src/lists/Tweede.cpp': 'namespace kk {\ntemplate <class T> struct Maat<T*> { static constexpr int n = 2; };\n'
                                'template <> struct Maat < long > { static constexpr int n = 3; };\n}\n',
    }, ['Opmaak<double>', 'Maat<T*>', 'Maat<long>']),
    ('a macro a header leaves defined that a file uses without including the header, or #undefs', {
        'src/core/Maten.h': '#pragma once\n#define KK_BREED 3\n#define KK_HOOG 4\n',
        'src/lists/Eerste.cpp': '#include "core/Maten.h"\nint Breed() { return KK_BREED; }\n#undef KK_HOOG\n',
        'src/lists/Tweede.cpp': '#ifdef KK_BREED\nint Smal() { return 1; }\n#endif\n',
    }, ['KK_BREED', 'KK_HOOG']),
    ('a header\'s macro #undefined at its end, or used by its includers only, or an include guard', {
        'src/core/Maten.h': '#pragma once\n#define KK_BREED 3\n#define KK_TIJDELIJK 2\n'
                            'inline constexpr int Vak = KK_TIJDELIJK;\n#undef KK_TIJDELIJK\n',
        'src/core/Kaart.h': '#ifndef KK_KAART_H\n#define KK_KAART_H\n#include "Maten.h"\n#endif\n',
        'src/lists/Eerste.cpp': '#include "core/Maten.h"\nint Breed() { return KK_BREED; }\n',
        'src/lists/Tweede.cpp': '#include "core/Kaart.h"\n#ifdef KK_BREED\nint Smal() { return 1; }\n#endif\n'
                                'int KK_TIJDELIJK = 5;\n',
    }, []),
    ('a header\'s constant without inline, a static variable or function, one in an anonymous namespace', {
        'src/waybills/Vrachtbriefkop.h': 'namespace kk::vrachtbrieven {\nconstexpr int Koplengte = 522;\n'
                                         'const QString Kop = "x";\nstatic int Teller = 0;\n'
                                         'static int Volgende() { static int n = 0; return ++n; }\n'
                                         'namespace {\nint Stand = 0;\n}\n}\n',
    }, ['Koplengte', 'Kop', 'Teller', 'Volgende', 'Stand']),
    ('a header\'s inline and extern constants, class constants and constexpr functions', {
        'src/waybills/Vrachtbriefkop.h': 'namespace kk::vrachtbrieven {\ninline constexpr int Koplengte = 522;\n'
                                         'extern const QString Kop;\nstruct Rij { static constexpr int n = 2; };\n'
                                         'constexpr int Dubbel(int n) { return 2 * n; }\ninline const int\n    Rand = 3;\n'
                                         'inline int Volgende() { static int n = 0; return ++n; }\n'
                                         'struct Teller { static int Volgende(); static inline int stand = 0; };\n}\n',
    }, []),
    ('a Qt macro in a source file that writes a specialization or operators for the files after it', {
        'src/core/Vak.h': '#pragma once\nnamespace kk {\nstruct Vak { int breedte = 0; };\nenum Kant { Links = 1, Rechts = 2 };\n'
                          'Q_DECLARE_FLAGS(Kanten, Kant)\n}\n',
        'src/lists/Eerste.cpp': '#include "core/Vak.h"\nQ_DECLARE_TYPEINFO(kk::Vak, Q_PRIMITIVE_TYPE);\n',
        'src/lists/Tweede.cpp': '#include "core/Vak.h"\nQ_DECLARE_METATYPE(kk::Vak)\nQ_DECLARE_OPERATORS_FOR_FLAGS(kk::Kanten)\n',
        'src/lists/Derde.cpp': '#include <QList>\nnamespace {\nstruct Rij { int n; };\n}\nQ_DECLARE_TYPEINFO ( Rij ,\n'
                               '    Q_RELOCATABLE_TYPE );\nQT_SPECIALIZE_STD_HASH_TO_CALL_QHASH_BY_CREF(Rij)\n',
    }, ['Q_DECLARE_TYPEINFO(kk::Vak, Q_PRIMITIVE_TYPE)', 'Q_DECLARE_METATYPE(kk::Vak)',
        'Q_DECLARE_OPERATORS_FOR_FLAGS(kk::Kanten)', 'Q_DECLARE_TYPEINFO ( Rij , Q_RELOCATABLE_TYPE )',
        'QT_SPECIALIZE_STD_HASH_TO_CALL_QHASH_BY_CREF(Rij)']),
    ('Qt\'s macros in the header that declares the type, its macros that write none, and mentions', {
        'src/core/Vak.h': '#pragma once\nnamespace kk { struct Vak { int breedte = 0; }; }\n'
                          'Q_DECLARE_TYPEINFO(kk::Vak, Q_PRIMITIVE_TYPE);\nQ_DECLARE_METATYPE(kk::Vak)\n',
        'src/lists/Eerste.cpp': '#include "core/Vak.h"\n// Q_DECLARE_METATYPE(kk::Vak) stands in the header\n'
                                'namespace kk {\nclass Venster : public QObject {\n    Q_OBJECT\n'
                                '    Q_DECLARE_TR_FUNCTIONS(Venster)\npublic:\n    enum Stand { Open = 1 };\n'
                                '    Q_DECLARE_FLAGS(Standen, Stand)\n    Q_ENUM(Stand)\n};\n}\n'
                                'const char* Uitleg = "Q_DECLARE_TYPEINFO(kk::Vak, Q_PRIMITIVE_TYPE)";\n'
                                '#if 0\nQ_DECLARE_METATYPE(kk::Vak)\n#endif\n',
    }, []),
    ('a setting of a library defined or undefined in a file, and a macro still defined at an #include', {
        'src/lists/Eerste.cpp': '#define _GLIBCXX_ASSERTIONS 1\n#include <vector>\n'
                                'int Een() { return std::vector<int>(1)[0]; }\n#undef _GLIBCXX_ASSERTIONS\n',
        'src/lists/Tweede.cpp': '#include <QString>\n#define QT_NO_CAST_FROM_ASCII\nint Twee() { return 2; }\n'
                                '#undef QT_NO_CAST_FROM_ASCII\n',
        'src/lists/Derde.cpp': '#include <cassert>\n#undef NDEBUG\n',
        'src/lists/Vierde.cpp': '#include "core/Maten.h"\n  #  define KK_SNEL 1\n#include "core/Kaart.h"\n'
                                'int Vier() { return KK_SNEL; }\n#undef KK_SNEL\n',
        'src/core/Maten.h': '#pragma once\n#define _GNU_SOURCE\n#include <cstring>\n#undef _GNU_SOURCE\n',
    }, ['_GLIBCXX_ASSERTIONS', 'QT_NO_CAST_FROM_ASCII', 'NDEBUG', 'KK_SNEL', '_GNU_SOURCE']),
    ('macros defined after the last #include or undefined before the next, a library\'s setting read, '
     'a name like one, a header\'s guard', {
        'src/lists/Eerste.cpp': '#include <vector>\n#ifndef NDEBUG\nint Controle = 1;\n#endif\n'
                                '#define KK_BREED 3\nint Breed() { return KK_BREED; }\n#undef KK_BREED\n',
        'src/lists/Tweede.cpp': '#define KK_HOOG 4\nint Hoog() { return KK_HOOG; }\n#undef KK_HOOG\n#include <QString>\n'
                                '#define KK_QT_STAND 1\n#undef KK_QT_STAND\n',
        'src/lists/Derde.cpp': '#if 0\n#define _GLIBCXX_ASSERTIONS 1\n#endif\n#include <vector>\n'
                               '// #define QT_NO_CAST_FROM_ASCII\nconst char* Stand = "#define NDEBUG";\n',
        'src/core/Kaart.h': '#ifndef KK_KAART_H\n#define KK_KAART_H\n#include <QString>\n#endif\n',
    }, []),
]


def draai(bestanden):
    with tempfile.TemporaryDirectory() as top:
        for pad, tekst in bestanden.items():
            os.makedirs(os.path.dirname(os.path.join(top, pad)), exist_ok=True)
            with open(os.path.join(top, pad), 'w', encoding='utf-8') as f:
                f.write(tekst)
        r = subprocess.run([sys.executable, SCRIPT, top], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


class Eigennamen(unittest.TestCase):
    def test_gevallen(self):
        with concurrent.futures.ThreadPoolExecutor(4) as uitvoerder:
            uitkomsten = list(uitvoerder.map(lambda geval: draai(geval[1]), GEVALLEN))
        for (naam, bestanden, verwacht), (status, uit) in zip(GEVALLEN, uitkomsten):
            with self.subTest(naam):
                gemeld = sorted({regel.split("'")[1] for regel in uit.splitlines() if "'" in regel})
                self.assertEqual(gemeld, sorted(verwacht), uit)
                self.assertEqual(status, 1 if verwacht else 0, uit)


if __name__ == '__main__':
    unittest.main()
