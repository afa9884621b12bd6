#!/usr/bin/env python3
"""The clashes of a bundle that scripts/eigennamen cannot read from the text, caught by the compiler.

Each case is a small bundle as CMake makes one: a file that includes the case's source files one
after the other. Compiled plainly, a planted clash compiles without a word, and a call takes another
file's function or constant; with the program's own warning options it stops, naming the warning
that caught it. A near miss compiles without a word under those options too.

  tst_bundelfouten.py compiler option...   (tests/CMakeLists.txt passes the program's options)"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import unittest

COMPILER, OPTIES = (sys.argv[1], sys.argv[2:]) if len(sys.argv) > 1 else ('c++', [])

LIJST_H = '#pragma once\nnamespace kk { int Een(); }\nnamespace kk::lijsten { int Twee(); }\n'
VAK_H = '#pragma once\nnamespace kk { struct Vak { int breedte = 0; }; int Een(); }\nnamespace kk::lijsten { int Twee(); }\n'

# (case, files in bundle order, the warnings that must stop it; none: it must compile silently)
GEVALLEN = [
    ('a helper left outside its anonymous namespace takes a later file\'s call', {
        'Lijst.h': LIJST_H,
        'Eerste.cpp': '#include "Lijst.h"\nnamespace kk {\nint Breedte(long n) { return int(n) * 2; }\n'
                      'int Een() { return Breedte(1L); }\n}\n',
        'Tweede.cpp': '#include "Lijst.h"\nnamespace kk {\nnamespace {\nint Breedte(int n) { return n; }\n}\n}\n'
                      'namespace kk::lijsten {\nint Twee() { long n = 3; return Breedte(2) + Breedte(n); }\n}\n',
    }, ['missing-declarations']),
    ('a static function found by its arguments\' types takes the call of a file-local one of another namespace', {
        'Vak.h': VAK_H,
        'Eerste.cpp': '#include "Vak.h"\nnamespace kk {\nstatic int Maat(const Vak& v, int n) { return v.breedte + n; }\n'
                      'int Een() { return Maat(Vak{}, 1); }\n}\n',
        'Tweede.cpp': '#include "Vak.h"\nnamespace kk::lijsten {\nnamespace {\n'
                      'int Maat(const Vak& v, long n) { return 2; }\n}\nint Twee() { return Maat(Vak{}, 2); }\n}\n',
    }, ['unused-function']),
    ('a constant of an inner namespace takes the use of a later file\'s constant of an outer one', {
        'Lijst.h': LIJST_H,
        'Eerste.cpp': '#include "Lijst.h"\nnamespace kk::lijsten {\nconst char* const Koppen[] = {"Naam", "Maat"};\n}\n'
                      'namespace kk {\nint Een() { return lijsten::Koppen[0][0]; }\n}\n',
        'Tweede.cpp': '#include "Lijst.h"\nnamespace kk {\nconstexpr const char* Koppen[] = {"Staaf"};\n}\n'
                      'namespace kk::lijsten {\nint Twee() { return Koppen[0][0]; }\n}\n',
    }, ['unused-const-variable']),
    ('a file-local variable of an inner namespace takes the use of a later file\'s static one of an outer one', {
        'Lijst.h': LIJST_H,
        'Eerste.cpp': '#include "Lijst.h"\nnamespace kk::lijsten {\nnamespace {\nint Stand = 1;\n}\n}\n'
                      'namespace kk {\nint Een() { return lijsten::Stand++; }\n}\n',
        'Tweede.cpp': '#include "Lijst.h"\nnamespace kk {\nstatic int Stand = 5;\n}\n'
                      'namespace kk::lijsten {\nint Twee() { return Stand++; }\n}\n',
    }, ['unused-variable']),
    ('helpers of one name in anonymous namespaces, operators of the files\' own types, a header\'s inline '
     'constant, templates and statics of plain types', {
        'Vak.h': VAK_H + 'namespace kk { inline constexpr int Rand = 3; }\n',
        'Eerste.cpp': '#include "Vak.h"\nnamespace kk {\nnamespace {\nstruct Rij { int n; };\n'
                      'bool operator<(const Rij& a, const Rij& b) { return a.n < b.n; }\n'
                      'int Maat(const Vak& v, int n) { return v.breedte + n; }\n}\n'
                      'template <class T> T Twee(T t) { return t; }\n'
                      'int Een() { return (Rij{1} < Rij{2}) + Maat(Vak{}, 1) + Twee(1); }\n}\n',
        'Tweede.cpp': '#include "Vak.h"\nnamespace kk::lijsten {\nnamespace {\nstruct Kolom { int n; };\n'
                      'bool operator<(const Kolom& a, const Kolom& b) { return a.n > b.n; }\n'
                      'int Maat(const Vak& v, long n) { return 2; }\n}\n'
                      'static int Breedte(int n) { return n; }\n'
                      'int Twee() { return (Kolom{1} < Kolom{2}) + Maat(Vak{}, 2) + Breedte(Rand); }\n}\n',
    }, []),
]


def vertaal(bestanden, opties):
    """Compiles the case's sources as one bundle; the compiler's status and what it said."""
    with tempfile.TemporaryDirectory() as map:
        for naam, tekst in bestanden.items():
            with open(os.path.join(map, naam), 'w', encoding='utf-8') as f:
                f.write(tekst)
        bundel = os.path.join(map, 'bundel.cxx')
        with open(bundel, 'w', encoding='utf-8') as f:
            f.writelines(f'#include "{os.path.join(map, naam)}"\n' for naam in bestanden if naam.endswith('.cpp'))
        r = subprocess.run([COMPILER, '-std=c++20', *opties, '-c', bundel, '-o', os.devnull],
                           capture_output=True, text=True)
    return r.returncode, r.stderr


class Bundelfouten(unittest.TestCase):
    def test_gevallen(self):
        self.assertTrue(OPTIES, 'pass the compiler and the program\'s warning options')
        with concurrent.futures.ThreadPoolExecutor(4) as uitvoerder:
            kaal = list(uitvoerder.map(lambda geval: vertaal(geval[1], []), GEVALLEN))
            streng = list(uitvoerder.map(lambda geval: vertaal(geval[1], OPTIES), GEVALLEN))
        for (naam, _, verwacht), (kaal_status, kaal_uit), (status, uit) in zip(GEVALLEN, kaal, streng):
            with self.subTest(naam):
                # The clash is a silent one: plainly compiled, nothing is said.
                self.assertEqual((kaal_status, kaal_uit), (0, ''))
                if verwacht:
                    self.assertNotEqual(status, 0, uit)
                    for waarschuwing in verwacht:
                        self.assertIn(f'[-Werror={waarschuwing}', uit)
                else:
                    self.assertEqual((status, uit), (0, ''))


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
