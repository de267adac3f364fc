<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Output</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Essential table</source>
        <translation>Tabela istotna</translation>
    </message>
    <message>
        <source>Standard table</source>
        <translation>Tabela standardowa</translation>
    </message>
    <message>
        <source>Full table</source>
        <translation>Tabela pełna</translation>
    </message>
    <message>
        <source>Cross-table sorted by positions</source>
        <translation>Tabela krzyżowa posortowana według miejsc</translation>
    </message>
    <message>
        <source>Explanation of ties</source>
        <translation>Rozstrzygnięcia przy równej liczbie punktów</translation>
    </message>
    <message>
        <source>Progress round by round</source>
        <translation>Przebieg sezonu kolejka po kolejce</translation>
    </message>
    <message>
        <source>host\guest</source>
        <translation>gospodarz\gość</translation>
    </message>
    <message>
        <source>points per game</source>
        <translation>średnia punktów na mecz</translation>
    </message>
    <message>
        <source>points ratio</source>
        <translation>iloraz punktów</translation>
    </message>
    <message>
        <source>h2h games</source>
        <translation>mecze bezpośrednie</translation>
    </message>
    <message>
        <source>h2h points</source>
        <translation>punkty w meczach bezpośrednich</translation>
    </message>
    <message>
        <source>h2h point averange</source>
        <translation>średnia punktów w meczach bezpośrednich</translation>
    </message>
    <message>
        <source>h2h point ratio</source>
        <translation>iloraz punktów w meczach bezpośrednich</translation>
    </message>
    <message>
        <source>h2h goal difference</source>
        <translation>różnica bramek w meczach bezpośrednich</translation>
    </message>
    <message>
        <source>h2h away goals for</source>
        <translation>bramki na wyjeździe w meczach bezpośrednich</translation>
    </message>
    <message>
        <source>h2h goals for</source>
        <translation>bramki zdobyte w meczach bezpośrednich</translation>
    </message>
    <message>
        <source>* moved to the bottom of the table</source>
        <translation>* przesunięta na koniec tabeli</translation>
    </message>
    <message>
        <source>position</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>team</source>
        <translation>drużyna</translation>
    </message>
    <message>
        <source>form</source>
        <translation>forma</translation>
    </message>
    <message>
        <source>No progress round by round: the file gives neither rounds nor dates.</source>
        <translation>Brak przebiegu sezonu kolejka po kolejce: plik nie podaje ani kolejek, ani dat.</translation>
    </message>
    <message>
        <source>points</source>
        <comment>rules sentence</comment>
        <translation>punkty</translation>
    </message>
    <message>
        <source>points per game</source>
        <comment>rules sentence</comment>
        <translation>średnia punktów na mecz</translation>
    </message>
    <message>
        <source>points ratio</source>
        <comment>rules sentence</comment>
        <translation>iloraz punktów</translation>
    </message>
    <message>
        <source>Albanian</source>
        <comment>point system</comment>
        <translation>albański</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>point system</comment>
        <translation>bułgarski</translation>
    </message>
    <message>
        <source>French</source>
        <comment>point system</comment>
        <translation>francuski</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>point system</comment>
        <translation>grecki</translation>
    </message>
    <message>
        <source>Iraqi</source>
        <comment>point system</comment>
        <translation>iracki</translation>
    </message>
    <message>
        <source>Irish</source>
        <comment>point system</comment>
        <translation>irlandzki</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>point system</comment>
        <translation>polski</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>point system</comment>
        <translation>radziecki</translation>
    </message>
    <message>
        <source>%1 system</source>
        <translation>system %1</translation>
    </message>
    <message>
        <source>%1 systems</source>
        <translation>systemy %1</translation>
    </message>
    <message>
        <source>, %1 points for a win</source>
        <translation>, %1 pkt za zwycięstwo</translation>
    </message>
    <message>
        <source>, no points for draws beyond %1</source>
        <translation>, bez punktów za remisy ponad %1</translation>
    </message>
    <message>
        <source>goal difference</source>
        <comment>rules sentence</comment>
        <translation>różnica bramek</translation>
    </message>
    <message>
        <source>away goals</source>
        <comment>rules sentence</comment>
        <translation>bramki zdobyte na wyjeździe</translation>
    </message>
    <message>
        <source>goals scored</source>
        <comment>rules sentence</comment>
        <translation>bramki zdobyte</translation>
    </message>
    <message>
        <source>by head-to-head among themselves</source>
        <translation>według meczów bezpośrednich między sobą</translation>
    </message>
    <message>
        <source> once all their games against each other have been played</source>
        <translation> po rozegraniu wszystkich meczów między nimi</translation>
    </message>
    <message>
        <source>two teams: %1; three or more: %2</source>
        <translation>dwie drużyny: %1; trzy lub więcej: %2</translation>
    </message>
    <message>
        <source>; repeated on smaller groups</source>
        <translation>; powtarzane dla mniejszych grup</translation>
    </message>
    <message>
        <source>goal average</source>
        <comment>rules sentence</comment>
        <translation>iloraz bramek</translation>
    </message>
    <message>
        <source>wins</source>
        <comment>rules sentence</comment>
        <translation>zwycięstwa</translation>
    </message>
    <message>
        <source>away wins</source>
        <comment>rules sentence</comment>
        <translation>zwycięstwa na wyjeździe</translation>
    </message>
    <message>
        <source>drawing lots</source>
        <comment>rules sentence</comment>
        <translation>losowanie</translation>
    </message>
    <message>
        <source>opponents&apos; points</source>
        <comment>rules sentence</comment>
        <translation>punkty rywali</translation>
    </message>
    <message>
        <source>opponents&apos; goal difference</source>
        <comment>rules sentence</comment>
        <translation>różnica bramek rywali</translation>
    </message>
    <message>
        <source>opponents&apos; goals scored</source>
        <comment>rules sentence</comment>
        <translation>bramki zdobyte przez rywali</translation>
    </message>
    <message>
        <source>fewest points lost</source>
        <comment>rules sentence</comment>
        <translation>najmniej straconych punktów</translation>
    </message>
    <message>
        <source>alphabetical order</source>
        <comment>rules sentence</comment>
        <translation>kolejność alfabetyczna</translation>
    </message>
    <message>
        <source>Order: %1 (%2)</source>
        <translation>Kolejność: %1 (%2)</translation>
    </message>
    <message>
        <source>, teams moved to the bottom last</source>
        <translation>, drużyny przesunięte na koniec tabeli na końcu</translation>
    </message>
    <message>
        <source>; level teams share their place</source>
        <translation>; drużyny z równą liczbą punktów dzielą miejsce</translation>
    </message>
    <message>
        <source>; level teams by %1</source>
        <translation>; przy równej liczbie punktów decydują: %1</translation>
    </message>
    <message>
        <source>; level teams %1</source>
        <translation>; przy równej liczbie punktów %1</translation>
    </message>
    <message>
        <source>; level teams by %1, then %2</source>
        <translation>; przy równej liczbie punktów decydują: %1, następnie %2</translation>
    </message>
    <message>
        <source>, then %1</source>
        <translation>, następnie %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Albanian</source>
        <comment>the Albanian rules</comment>
        <translation>albańskiego</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <comment>the Bulgarian rules</comment>
        <translation>bułgarskiego</translation>
    </message>
    <message>
        <source>French</source>
        <comment>the French rules</comment>
        <translation>francuskiego</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>the Greek rules</comment>
        <translation>greckiego</translation>
    </message>
    <message>
        <source>Iraqi</source>
        <comment>the Iraqi rules</comment>
        <translation>irackiego</translation>
    </message>
    <message>
        <source>Irish</source>
        <comment>the Irish rules</comment>
        <translation>irlandzkiego</translation>
    </message>
    <message>
        <source>Polish</source>
        <comment>the Polish rules</comment>
        <translation>polskiego</translation>
    </message>
    <message>
        <source>Soviet</source>
        <comment>the Soviet rules</comment>
        <translation>radzieckiego</translation>
    </message>
    <message>
        <source>Points: %1 for a win, 1 for a draw</source>
        <translation>Punkty: %1 za zwycięstwo, 1 za remis</translation>
    </message>
    <message>
        <source>, with the %1 rules</source>
        <translation>, według zasad systemu %1</translation>
    </message>
    <message>
        <source>, with the %1 rules together</source>
        <translation>, według zasad systemów %1 łącznie</translation>
    </message>
    <message>
        <source> (at most %1 draws score)</source>
        <translation> (limit punktowanych remisów: %1)</translation>
    </message>
    <message>
        <source>points</source>
        <comment>ranked by</comment>
        <translation>punktów</translation>
    </message>
    <message>
        <source>points per game</source>
        <comment>ranked by</comment>
        <translation>średniej punktów na mecz</translation>
    </message>
    <message>
        <source>points ratio</source>
        <comment>ranked by</comment>
        <translation>ilorazu punktów</translation>
    </message>
    <message>
        <source>goal average</source>
        <comment>ranked by</comment>
        <translation>ilorazu bramek</translation>
    </message>
    <message>
        <source>goal difference</source>
        <comment>ranked by</comment>
        <translation>różnicy bramek</translation>
    </message>
    <message>
        <source>goals scored</source>
        <comment>ranked by</comment>
        <translation>liczby bramek zdobytych</translation>
    </message>
    <message>
        <source>wins</source>
        <comment>ranked by</comment>
        <translation>liczby zwycięstw</translation>
    </message>
    <message>
        <source>away wins</source>
        <comment>ranked by</comment>
        <translation>liczby zwycięstw na wyjeździe</translation>
    </message>
    <message>
        <source>drawing lots</source>
        <comment>ranked by</comment>
        <translation>losowania</translation>
    </message>
    <message>
        <source>away goals</source>
        <comment>ranked by</comment>
        <translation>liczby bramek zdobytych na wyjeździe</translation>
    </message>
    <message>
        <source>opponents&apos; points</source>
        <comment>ranked by</comment>
        <translation>punktów rywali</translation>
    </message>
    <message>
        <source>opponents&apos; goal difference</source>
        <comment>ranked by</comment>
        <translation>różnicy bramek rywali</translation>
    </message>
    <message>
        <source>opponents&apos; goals scored</source>
        <comment>ranked by</comment>
        <translation>liczby bramek zdobytych przez rywali</translation>
    </message>
    <message>
        <source>fewest points lost</source>
        <comment>ranked by</comment>
        <translation>najmniejszej liczby straconych punktów</translation>
    </message>
    <message>
        <source>alphabetical order</source>
        <comment>ranked by</comment>
        <translation>kolejności alfabetycznej</translation>
    </message>
    <message>
        <source>head-to-head</source>
        <comment>ranked by</comment>
        <translation>meczów bezpośrednich</translation>
    </message>
    <message>
        <source>goal difference</source>
        <comment>head-to-head criteria</comment>
        <translation>różnica bramek</translation>
    </message>
    <message>
        <source>away goals</source>
        <comment>head-to-head criteria</comment>
        <translation>bramki zdobyte na wyjeździe</translation>
    </message>
    <message>
        <source>goals scored</source>
        <comment>head-to-head criteria</comment>
        <translation>bramki zdobyte</translation>
    </message>
    <message>
        <source>points</source>
        <comment>head-to-head criteria</comment>
        <translation>punkty</translation>
    </message>
    <message>
        <source>only once all games between the tied teams are played</source>
        <translation>tylko po rozegraniu wszystkich meczów między drużynami z równą liczbą punktów</translation>
    </message>
    <message>
        <source>repeated for a smaller group</source>
        <translation>powtarzanych dla mniejszej grupy</translation>
    </message>
    <message>
        <source>additional ranking</source>
        <comment>ranked by</comment>
        <translation>dodatkowego rankingu</translation>
    </message>
    <message>
        <source>Ranked by %1</source>
        <translation>Kolejność według %1</translation>
    </message>
    <message>
        <source>, then by %1</source>
        <translation>, następnie według %1</translation>
    </message>
    <message>
        <source>The tables show the season %1. </source>
        <translation>Tabele pokazują sezon %1. </translation>
    </message>
    <message>
        <source>Made on %1 with Rankora %2. </source>
        <translation>Utworzono %1 programem Rankora %2. </translation>
    </message>
    <message>
        <source>Positions by round</source>
        <translation>Miejsca po kolejkach</translation>
    </message>
    <message>
        <source>Points by round</source>
        <translation>Punkty po kolejkach</translation>
    </message>
    <message>
        <source>goals for</source>
        <translation>bramki zdobyte</translation>
    </message>
    <message>
        <source>goals against</source>
        <translation>bramki stracone</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>zwycięstwa</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>remisy</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>porażki</translation>
    </message>
    <message>
        <source>home goals for</source>
        <translation>bramki zdobyte u siebie</translation>
    </message>
    <message>
        <source>home goals against</source>
        <translation>bramki stracone u siebie</translation>
    </message>
    <message>
        <source>home wins</source>
        <translation>zwycięstwa u siebie</translation>
    </message>
    <message>
        <source>home draws</source>
        <translation>remisy u siebie</translation>
    </message>
    <message>
        <source>home losses</source>
        <translation>porażki u siebie</translation>
    </message>
    <message>
        <source>away goals for</source>
        <translation>bramki zdobyte na wyjeździe</translation>
    </message>
    <message>
        <source>away goals against</source>
        <translation>bramki stracone na wyjeździe</translation>
    </message>
    <message>
        <source>away wins</source>
        <translation>zwycięstwa na wyjeździe</translation>
    </message>
    <message>
        <source>away drawe</source>
        <translation>remisy na wyjeździe</translation>
    </message>
    <message>
        <source>away losses</source>
        <translation>porażki na wyjeździe</translation>
    </message>
    <message>
        <source>games</source>
        <translation>mecze</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>Could not write %1: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source>position above</source>
        <translation>miejsce wyżej</translation>
    </message>
    <message>
        <source>team above</source>
        <translation>drużyna wyżej</translation>
    </message>
    <message>
        <source>position below</source>
        <translation>miejsce niżej</translation>
    </message>
    <message>
        <source>team below</source>
        <translation>drużyna niżej</translation>
    </message>
    <message>
        <source>level on</source>
        <translation>równe w</translation>
    </message>
    <message>
        <source>decided by</source>
        <translation>rozstrzygnęło</translation>
    </message>
    <message>
        <source>value above</source>
        <translation>wartość wyżej</translation>
    </message>
    <message>
        <source>value below</source>
        <translation>wartość niżej</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupa</translation>
    </message>
    <message>
        <source>No ties to break.</source>
        <translation>Nie było równych miejsc do rozstrzygnięcia.</translation>
    </message>
    <message>
        <source>h2h games %1</source>
        <translation>mecze bezpośrednie %1</translation>
    </message>
    <message>
        <source>h2h points %1</source>
        <translation>punkty w meczach bezpośrednich %1</translation>
    </message>
    <message>
        <source>h2h point averange %1</source>
        <translation>średnia punktów w meczach bezpośrednich %1</translation>
    </message>
    <message>
        <source>h2h point ratio %1</source>
        <translation>iloraz punktów w meczach bezpośrednich %1</translation>
    </message>
    <message>
        <source>h2h goal difference %1</source>
        <translation>różnica bramek w meczach bezpośrednich %1</translation>
    </message>
    <message>
        <source>h2h away goals for %1</source>
        <translation>bramki na wyjeździe w meczach bezpośrednich %1</translation>
    </message>
    <message>
        <source>h2h goals for %1</source>
        <translation>bramki zdobyte w meczach bezpośrednich %1</translation>
    </message>
    <message>
        <source>after %1</source>
        <translation>miejsce po kolejce %1</translation>
    </message>
    <message>
        <source>points after %1</source>
        <translation>punkty po kolejce %1</translation>
    </message>
    <message>
        <source>goal average</source>
        <translation>iloraz bramek</translation>
    </message>
    <message>
        <source>goal difference</source>
        <translation>różnica bramek</translation>
    </message>
    <message>
        <source>ranking</source>
        <translation>ranking</translation>
    </message>
    <message>
        <source>random draw</source>
        <translation>losowanie</translation>
    </message>
    <message>
        <source>opponents points</source>
        <translation>punkty rywali</translation>
    </message>
    <message>
        <source>opponents goal difference</source>
        <translation>różnica bramek rywali</translation>
    </message>
    <message>
        <source>opponents goals for</source>
        <translation>bramki zdobyte przez rywali</translation>
    </message>
    <message>
        <source>points lost</source>
        <translation>punkty stracone</translation>
    </message>
    <message>
        <source>G</source>
        <comment>column head</comment>
        <extracomment>games</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>P</source>
        <comment>column head</comment>
        <extracomment>points</extracomment>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>GF</source>
        <comment>column head</comment>
        <extracomment>goals for</extracomment>
        <translation>BZ</translation>
    </message>
    <message>
        <source>GA</source>
        <comment>column head</comment>
        <extracomment>goals against</extracomment>
        <translation>BS</translation>
    </message>
    <message>
        <source>W</source>
        <comment>column head</comment>
        <extracomment>wins</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>D</source>
        <comment>column head</comment>
        <extracomment>draws</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <comment>column head</comment>
        <extracomment>losses</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>home</source>
        <comment>column head</comment>
        <extracomment>over the columns of the home games</extracomment>
        <translation>u siebie</translation>
    </message>
    <message>
        <source>away</source>
        <comment>column head</comment>
        <extracomment>over the columns of the away games</extracomment>
        <translation>na wyjeździe</translation>
    </message>
    <message>
        <source>form</source>
        <comment>column head</comment>
        <extracomment>the last results, such as WDLWW</extracomment>
        <translation>forma</translation>
    </message>
    <message>
        <source>G</source>
        <comment>essential column head</comment>
        <extracomment>games</extracomment>
        <translation>M</translation>
    </message>
    <message>
        <source>P</source>
        <comment>essential column head</comment>
        <extracomment>points</extracomment>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>PpG</source>
        <comment>essential column head</comment>
        <extracomment>points per game</extracomment>
        <translation>PkM</translation>
    </message>
    <message>
        <source>PR</source>
        <comment>essential column head</comment>
        <extracomment>points ratio</extracomment>
        <translation>IP</translation>
    </message>
    <message>
        <source>GR</source>
        <comment>essential column head</comment>
        <extracomment>goal average</extracomment>
        <translation>IB</translation>
    </message>
    <message>
        <source>GD</source>
        <comment>essential column head</comment>
        <extracomment>goal difference</extracomment>
        <translation>RB</translation>
    </message>
    <message>
        <source>GF</source>
        <comment>essential column head</comment>
        <extracomment>goals scored</extracomment>
        <translation>BZ</translation>
    </message>
    <message>
        <source>W</source>
        <comment>essential column head</comment>
        <extracomment>wins</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>AW</source>
        <comment>essential column head</comment>
        <extracomment>away wins</extracomment>
        <translation>ZW</translation>
    </message>
    <message>
        <source>R</source>
        <comment>essential column head</comment>
        <extracomment>the ranking given in the file</extracomment>
        <translation>Rk</translation>
    </message>
    <message>
        <source>D</source>
        <comment>essential column head</comment>
        <extracomment>drawing lots</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>AG</source>
        <comment>essential column head</comment>
        <extracomment>away goals</extracomment>
        <translation>BW</translation>
    </message>
    <message>
        <source>OP</source>
        <comment>essential column head</comment>
        <extracomment>the opponents&apos; points</extracomment>
        <translation>PR</translation>
    </message>
    <message>
        <source>OGD</source>
        <comment>essential column head</comment>
        <extracomment>the opponents&apos; goal difference</extracomment>
        <translation>RBR</translation>
    </message>
    <message>
        <source>OGF</source>
        <comment>essential column head</comment>
        <extracomment>the opponents&apos; goals scored</extracomment>
        <translation>BZR</translation>
    </message>
    <message>
        <source>PL</source>
        <comment>essential column head</comment>
        <extracomment>points lost</extracomment>
        <translation>PS</translation>
    </message>
    <message>
        <source>m</source>
        <comment>essential column head</comment>
        <extracomment>head-to-head games</extracomment>
        <translation>m</translation>
    </message>
    <message>
        <source>p</source>
        <comment>essential column head</comment>
        <extracomment>head-to-head points</extracomment>
        <translation>p</translation>
    </message>
    <message>
        <source>ppg</source>
        <comment>essential column head</comment>
        <extracomment>head-to-head points per game</extracomment>
        <translation>pkm</translation>
    </message>
    <message>
        <source>pr</source>
        <comment>essential column head</comment>
        <extracomment>head-to-head points ratio</extracomment>
        <translation>ip</translation>
    </message>
    <message>
        <source>gd</source>
        <comment>essential column head</comment>
        <extracomment>head-to-head goal difference</extracomment>
        <translation>rb</translation>
    </message>
    <message>
        <source>agf</source>
        <comment>essential column head</comment>
        <extracomment>head-to-head away goals</extracomment>
        <translation>bzw</translation>
    </message>
    <message>
        <source>gf</source>
        <comment>essential column head</comment>
        <extracomment>head-to-head goals scored</extracomment>
        <translation>bz</translation>
    </message>
    <message>
        <source>Texts longer than a cell holds are cut to 32,767 characters, ending in ….</source>
        <translation>Teksty dłuższe, niż mieści komórka, są ucięte do 32 767 znaków i kończą się znakiem ….</translation>
    </message>
    <message>
        <source>League tables</source>
        <translation>Tabele ligowe</translation>
    </message>
    <message>
        <source>position after round</source>
        <translation>miejsce po kolejce</translation>
    </message>
    <message>
        <source>points after round</source>
        <translation>punkty po kolejce</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>przebieg</translation>
    </message>
    <message>
        <source>Error reading the file.</source>
        <translation>Błąd odczytu pliku.</translation>
    </message>
    <message>
        <source>Check that all the data in the file is correct and that there are no unnecessary fields besides the table.</source>
        <translation>Sprawdź, czy wszystkie dane w pliku są poprawne i czy poza tabelą nie ma zbędnych pól.</translation>
    </message>
    <message>
        <source>The settings contradict each other: %1, so no result could be read. Change one of them.</source>
        <translation>Ustawienia przeczą sobie: %1, więc nie można odczytać żadnego wyniku. Zmień jedno z nich.</translation>
    </message>
    <message>
        <source>won</source>
        <translation>wygrany</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>zremisowany</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>przegrany</translation>
    </message>
    <message>
        <source>Form, oldest first: </source>
        <translation>Forma, od najdawniejszego: </translation>
    </message>
    <message>
        <source>Probable location of the error: </source>
        <translation>Prawdopodobne miejsce błędu: </translation>
    </message>
    <message>
        <source>Ranking across groups</source>
        <translation>Ranking między grupami</translation>
    </message>
    <message>
        <source>Place %1: %2</source>
        <translation>Miejsce %1: %2</translation>
    </message>
    <message>
        <source>Places %1-%2: %3</source>
        <translation>Miejsca %1-%2: %3</translation>
    </message>
    <message>
        <source>Place %1 across groups</source>
        <translation>Miejsce %1 we wszystkich grupach</translation>
    </message>
    <message>
        <source>qualifies</source>
        <translation>awans</translation>
    </message>
    <message>
        <source>Q: the first %1 qualify.</source>
        <translation>Q: awans dla miejsc od 1 do %1.</translation>
    </message>
    <message>
        <source>Only the games against the teams placed 1 to %1 of each group count.</source>
        <translation>Liczą się tylko mecze z drużynami z miejsc od 1 do %1 w każdej grupie.</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>column head</comment>
        <extracomment>the group a team played in, in the ranking across groups</extracomment>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>strefa</translation>
    </message>
    <message>
        <source>The file&apos;s matches fall into %1 groups, each ordered as a league of its own: %2.</source>
        <translation>Mecze z pliku dzielą się na grupy (%1), każda układana jak osobna liga: %2.</translation>
    </message>
    <message>
        <source>%1 match without a group (such as the knock-out rounds) is left out of the group tables.</source>
        <translation>%1 mecz bez grupy (np. z fazy pucharowej) pominięto w tabelach grup.</translation>
    </message>
    <message>
        <source>%1 matches without a group (such as the knock-out rounds) are left out of the group tables.</source>
        <translation>Mecze bez grupy (np. z fazy pucharowej) pominięto w tabelach grup: %1.</translation>
    </message>
    <message>
        <source>Teams moved to the bottom of the table are not moved in a tournament with groups.</source>
        <translation>Drużyny przesunięte na koniec tabeli nie są przesuwane w turnieju z grupami.</translation>
    </message>
    <message>
        <source>ranking from the file</source>
        <comment>rules sentence</comment>
        <translation>ranking z pliku</translation>
    </message>
    <message>
        <source>moved to the bottom</source>
        <comment>rules sentence</comment>
        <translation>przesunięcie na koniec tabeli</translation>
    </message>
    <message>
        <source>%1 points per game</source>
        <translation>%1 pkt na mecz</translation>
    </message>
    <message>
        <source>points ratio %1</source>
        <translation>iloraz punktów %1</translation>
    </message>
    <message>
        <source>goal average %1</source>
        <translation>iloraz bramek %1</translation>
    </message>
    <message>
        <source>goal difference %1</source>
        <translation>różnica bramek %1</translation>
    </message>
    <message numerus="yes">
        <source>%n goals scored</source>
        <translation>
            <numerusform>%n bramka zdobyta</numerusform>
            <numerusform>%n bramki zdobyte</numerusform>
            <numerusform>%n bramek zdobytych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n zwycięstwo</numerusform>
            <numerusform>%n zwycięstwa</numerusform>
            <numerusform>%n zwycięstw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n away wins</source>
        <translation>
            <numerusform>%n zwycięstwo na wyjeździe</numerusform>
            <numerusform>%n zwycięstwa na wyjeździe</numerusform>
            <numerusform>%n zwycięstw na wyjeździe</numerusform>
        </translation>
    </message>
    <message>
        <source>ranking from the file %1</source>
        <translation>ranking z pliku %1</translation>
    </message>
    <message>
        <source>lots drawn %1</source>
        <translation>los %1</translation>
    </message>
    <message numerus="yes">
        <source>%n away goals</source>
        <translation>
            <numerusform>%n bramka na wyjeździe</numerusform>
            <numerusform>%n bramki na wyjeździe</numerusform>
            <numerusform>%n bramek na wyjeździe</numerusform>
        </translation>
    </message>
    <message>
        <source>opponents&apos; points %1</source>
        <translation>punkty rywali %1</translation>
    </message>
    <message>
        <source>opponents&apos; goal difference %1</source>
        <translation>różnica bramek rywali %1</translation>
    </message>
    <message>
        <source>opponents&apos; goals scored %1</source>
        <translation>bramki zdobyte przez rywali %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points lost</source>
        <translation>
            <numerusform>%n punkt stracony</numerusform>
            <numerusform>%n punkty stracone</numerusform>
            <numerusform>%n punktów straconych</numerusform>
        </translation>
    </message>
    <message>
        <source>name %1</source>
        <translation>nazwa %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>%1 did not separate them (%2 and %3)</source>
        <translation>%1: bez rozstrzygnięcia (%2 i %3)</translation>
    </message>
    <message>
        <source>level on %1</source>
        <translation>równo: %1</translation>
    </message>
    <message>
        <source>a points ratio of %1</source>
        <translation>iloraz punktów %1</translation>
    </message>
    <message>
        <source> with 100 points off for each move to the bottom</source>
        <translation> po odjęciu 100 punktów za każde przesunięcie na koniec tabeli</translation>
    </message>
    <message>
        <source> in whole thousandths</source>
        <translation> w pełnych tysięcznych</translation>
    </message>
    <message>
        <source>places %1 to %2</source>
        <translation>miejsca od %1 do %2</translation>
    </message>
    <message numerus="yes">
        <source>the %n teams in places %1 to %2</source>
        <translation>
            <numerusform>%n drużyną z miejsc od %1 do %2</numerusform>
            <numerusform>%n drużynami z miejsc od %1 do %2</numerusform>
            <numerusform>%n drużynami z miejsc od %1 do %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (the %n teams still level)</source>
        <translation>
            <numerusform>%1 (%n drużyna nadal na równi)</numerusform>
            <numerusform>%1 (%n drużyny nadal na równi)</numerusform>
            <numerusform>%1 (%n drużyn nadal na równi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (the %n teams on %2)</source>
        <translation>
            <numerusform>%1 (%n drużyna, równo: %2)</numerusform>
            <numerusform>%1 (%n drużyny, równo: %2)</numerusform>
            <numerusform>%1 (%n drużyn, równo: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n teams still level, places %1 to %2</source>
        <translation>
            <numerusform>%n drużyną nadal na równi, miejsca od %1 do %2</numerusform>
            <numerusform>%n drużynami nadal na równi, miejsca od %1 do %2</numerusform>
            <numerusform>%n drużynami nadal na równi, miejsca od %1 do %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n teams on %1, places %2 to %3</source>
        <translation>
            <numerusform>%n drużyną (równo: %1), miejsca od %2 do %3</numerusform>
            <numerusform>%n drużynami (równo: %1), miejsca od %2 do %3</numerusform>
            <numerusform>%n drużynami (równo: %1), miejsca od %2 do %3</numerusform>
        </translation>
    </message>
    <message>
        <source>repeated head-to-head among %1 not used, as not all their games against each other have been played</source>
        <translation>powtórzonych meczów bezpośrednich między %1 nie uwzględniono, bo nie wszystkie ich wzajemne mecze zostały rozegrane</translation>
    </message>
    <message>
        <source>head-to-head among %1 not used, as not all their games against each other have been played</source>
        <translation>meczów bezpośrednich między %1 nie uwzględniono, bo nie wszystkie ich wzajemne mecze zostały rozegrane</translation>
    </message>
    <message>
        <source>level on repeated head-to-head among %1 (%2)</source>
        <translation>równo w powtórzonych meczach bezpośrednich między %1 (%2)</translation>
    </message>
    <message>
        <source>level on head-to-head among %1 (%2)</source>
        <translation>równo w meczach bezpośrednich między %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>level on %n further repeated head-to-heads among ever fewer teams</source>
        <translation>
            <numerusform>równo w %n kolejnym powtórzeniu meczów bezpośrednich w coraz mniejszych grupach</numerusform>
            <numerusform>równo w %n kolejnych powtórzeniach meczów bezpośrednich w coraz mniejszych grupach</numerusform>
            <numerusform>równo w %n kolejnych powtórzeniach meczów bezpośrednich w coraz mniejszych grupach</numerusform>
        </translation>
    </message>
    <message>
        <source>repeated head-to-head %1</source>
        <translation>%1 w powtórzonych meczach bezpośrednich</translation>
    </message>
    <message>
        <source>head-to-head %1</source>
        <translation>%1 w meczach bezpośrednich</translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation>%1, następnie %2</translation>
    </message>
    <message>
        <source>; head-to-head repeated among %1: %2</source>
        <translation>; powtórzone mecze bezpośrednie między %1: %2</translation>
    </message>
    <message>
        <source>; head-to-head among %1: %2</source>
        <translation>; mecze bezpośrednie między %1: %2</translation>
    </message>
    <message>
        <source>; among %1: %2</source>
        <translation>; między %1: %2</translation>
    </message>
    <message>
        <source>level on every criterion in force</source>
        <translation>równo we wszystkich kryteriach</translation>
    </message>
    <message>
        <source>; level on every criterion in force: they share place %1</source>
        <translation>; równo we wszystkich kryteriach: dzielą miejsce %1</translation>
    </message>
    <message>
        <source>; level on every criterion in force (%1): they share place %2</source>
        <translation>; równo we wszystkich kryteriach (%1): dzielą miejsce %2</translation>
    </message>
    <message>
        <source>once</source>
        <translation>raz</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>dwa razy</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n raz</numerusform>
            <numerusform>%n razy</numerusform>
            <numerusform>%n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 was moved to the bottom of the table %2, %3 %4</source>
        <translation>; %1: przesunięcie na koniec tabeli %2, %3: %4</translation>
    </message>
    <message>
        <source>; %1 was moved to the bottom of the table</source>
        <translation>; %1: przesunięcie na koniec tabeli</translation>
    </message>
    <message>
        <source>%1 has %2 but was moved to the bottom of the table</source>
        <translation>drużyna %1 ma %2, ale została przesunięta na koniec tabeli</translation>
    </message>
    <message>
        <source>level with</source>
        <translation>na równi z</translation>
    </message>
    <message>
        <source>ahead of</source>
        <translation>przed</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>do %1 włącznie</translation>
    </message>
    <message>
        <source>after round %1</source>
        <translation>po %1. kolejce</translation>
    </message>
    <message>
        <source>after round %1 (%2)</source>
        <translation>po %1. kolejce (%2)</translation>
    </message>
    <message>
        <source>Note: %1 cannot be written in %2, so the TXT and CSV files show &quot;?&quot; in its place.</source>
        <translation>Uwaga: znaku %1 nie da się zapisać w kodowaniu %2, więc pliki TXT i CSV mają w jego miejscu &quot;?&quot;.</translation>
    </message>
    <message>
        <source>The file is read as a cross-table, so there is no list of matches to save as one.</source>
        <translation>Plik jest odczytywany jako tabela krzyżowa, więc nie ma listy meczów do zapisania jako tabela krzyżowa.</translation>
    </message>
    <message>
        <source>The list cannot be saved as a cross-table. </source>
        <translation>Listy nie można zapisać jako tabeli krzyżowej. </translation>
    </message>
    <message>
        <source>Only the matches of stages that begin with %1 count: %2 of the file&apos;s %3.</source>
        <translation>Liczą się tylko mecze etapów zaczynających się od %1: %2 z %3 w pliku.</translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n stages, and every match counts. To count one, choose it under &quot;Stage&quot; or with --stage: %1.</source>
        <translation>
            <numerusform>Plik zawiera %n etap i liczy się każdy mecz. Aby liczyć tylko jeden, wybierz go w polu &quot;etap&quot; albo opcją --stage: %1.</numerusform>
            <numerusform>Plik zawiera %n etapy i liczy się każdy mecz. Aby liczyć tylko jeden, wybierz go w polu &quot;etap&quot; albo opcją --stage: %1.</numerusform>
            <numerusform>Plik zawiera %n etapów i liczy się każdy mecz. Aby liczyć tylko jeden, wybierz go w polu &quot;etap&quot; albo opcją --stage: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>group %1 </source>
        <translation>grupę %1 </translation>
    </message>
    <message>
        <source>%1, group %2, </source>
        <translation>%1, grupę %2, </translation>
    </message>
    <message>
        <source>Read %1as %2 %3.</source>
        <translation>Odczytano %1jako %2 %3.</translation>
    </message>
    <message numerus="yes">
        <source>a list of %n matches</source>
        <translation>
            <numerusform>listę %n meczu</numerusform>
            <numerusform>listę %n meczów</numerusform>
            <numerusform>listę %n meczów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>between %n teams</source>
        <translation>
            <numerusform>między %n drużyną</numerusform>
            <numerusform>między %n drużynami</numerusform>
            <numerusform>między %n drużynami</numerusform>
        </translation>
    </message>
    <message>
        <source>Warning: %1 and %2 differ only by case; they are read as two teams.</source>
        <translation>Uwaga: %1 i %2 różnią się tylko wielkością liter; są odczytane jako dwie drużyny.</translation>
    </message>
    <message>
        <source>Team numbers for &quot;Teams moved to the bottom of the table&quot;:</source>
        <extracomment>The quoted words are the window&apos;s label of the list of those teams.</extracomment>
        <translation>Numery drużyn do pola &quot;Drużyny przesunięte na koniec tabeli&quot;:</translation>
    </message>
    <message>
        <source>W</source>
        <comment>form letter</comment>
        <extracomment>a won game in a team&apos;s form, such as WDLWW</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>D</source>
        <comment>form letter</comment>
        <extracomment>a drawn game in a team&apos;s form</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <comment>form letter</comment>
        <extracomment>a lost game in a team&apos;s form</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>nie udało się zapisać %1</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nie odczytano</translation>
    </message>
    <message>
        <source>unexpected failure: %1</source>
        <translation>nieoczekiwany błąd: %1</translation>
    </message>
    <message>
        <source>unexpected failure</source>
        <translation>nieoczekiwany błąd</translation>
    </message>
    <message numerus="yes">
        <source>%n leagues: %1 made, %2 failed%3</source>
        <translation>
            <numerusform>%n liga: utworzone %1, nieudane %2%3</numerusform>
            <numerusform>%n ligi: utworzone %1, nieudane %2%3</numerusform>
            <numerusform>%n lig: utworzone %1, nieudane %2%3</numerusform>
        </translation>
    </message>
    <message>
        <source>head-to-head</source>
        <comment>rules sentence</comment>
        <translation>mecze bezpośrednie</translation>
    </message>
    <message>
        <source>the ranking from the file</source>
        <comment>rules sentence</comment>
        <translation>ranking z pliku</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Rules files (*.ini);;All files (*)</source>
        <translation>Pliki reguł (*.ini);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>&amp;Load rules…</source>
        <translation>&amp;Wczytaj reguły…</translation>
    </message>
    <message>
        <source>Sa&amp;ve rules as…</source>
        <translation>Z&amp;apisz reguły jako…</translation>
    </message>
    <message>
        <source>Builds league tables from a cross-table of results.</source>
        <translation>Tworzy tabele ligowe z tabeli krzyżowej wyników.</translation>
    </message>
    <message>
        <source>The cross-table (CSV) to start with.</source>
        <translation>Plik z tabelą krzyżową (CSV), który ma być wybrany po uruchomieniu.</translation>
    </message>
    <message>
        <source>The folder for the tables could not be created.
%1</source>
        <translation>Nie udało się utworzyć folderu na tabele.
%1</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Taki plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is far too large to be a rules file.</source>
        <translation>Jest o wiele za duży jak na plik reguł.</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>To nie jest plik tekstowy.</translation>
    </message>
    <message>
        <source>It holds no setting of Rankora, so it is no rules file.</source>
        <translation>Nie zawiera żadnego ustawienia programu Rankora, więc nie jest plikiem reguł.</translation>
    </message>
    <message>
        <source>This line needs a whole number: %1</source>
        <translation>W tym wierszu potrzebna jest liczba całkowita: %1</translation>
    </message>
    <message>
        <source>Choose a cross-table file on the Tables tab, then press “Create table”.</source>
        <translation>Wybierz plik z tabelą krzyżową na karcie „Tabele”, a potem naciśnij „Utwórz tabelę”.</translation>
    </message>
    <message>
        <source>That failed: %1. The pane on the Tables tab has the details.</source>
        <translation>Nie powiodło się: %1. Szczegóły są w polu wyników na karcie „Tabele”.</translation>
    </message>
    <message>
        <source>Choose the cross-table file first: type its path on the Tables tab or press “Search”.</source>
        <translation>Najpierw wybierz plik z tabelą krzyżową: wpisz jego ścieżkę na karcie „Tabele” albo naciśnij „Szukaj”.</translation>
    </message>
    <message>
        <source>No file at “%1”. Check the path, or choose the file with “Search”.</source>
        <translation>Nie ma pliku „%1”. Sprawdź ścieżkę albo wybierz plik przyciskiem „Szukaj”.</translation>
    </message>
    <message>
        <source>“%1” is no list of team numbers such as 5,18. Correct or empty it on the Settings tab, under “Teams moved to the bottom of the table”.</source>
        <translation>„%1” to nie jest lista numerów drużyn w rodzaju 5,18. Popraw ją albo wyczyść na karcie „Ustawienia”, w ramce „Drużyny przesunięte na koniec tabeli”.</translation>
    </message>
    <message>
        <source>Creating tables…</source>
        <translation>Tworzenie tabel…</translation>
    </message>
    <message>
        <source>Not a list of team numbers: write the row numbers separated by commas, such as 5,18.</source>
        <translation>To nie jest lista numerów drużyn: wpisz numery wierszy oddzielone przecinkami, np. 5,18.</translation>
    </message>
    <message>
        <source>The user manual was not found beside the program; “website” leads to it online.</source>
        <translation>Nie znaleziono instrukcji obsługi obok programu; przycisk „strona internetowa” prowadzi do niej w sieci.</translation>
    </message>
    <message>
        <source>No browser could be started for the manual; it is at %1</source>
        <translation>Nie udało się uruchomić przeglądarki z instrukcją; instrukcja jest w pliku %1</translation>
    </message>
    <message>
        <source>No browser could be started to show the user manual.
Open this file in a browser:

%1</source>
        <translation>Nie udało się uruchomić przeglądarki, by pokazać instrukcję obsługi.
Otwórz ten plik w przeglądarce:

%1</translation>
    </message>
    <message>
        <source>No browser could be started; the website is at %1</source>
        <translation>Nie udało się uruchomić przeglądarki; adres strony: %1</translation>
    </message>
    <message>
        <source>No browser could be started to show the website.
Copy this address into a browser:

%1</source>
        <translation>Nie udało się uruchomić przeglądarki, by pokazać stronę internetową.
Skopiuj ten adres do przeglądarki:

%1</translation>
    </message>
    <message>
        <source>The rules were not saved.</source>
        <translation>Nie zapisano reguł.</translation>
    </message>
    <message>
        <source>The rules could not be saved to %1.
%2</source>
        <translation>Nie udało się zapisać reguł w pliku %1.
%2</translation>
    </message>
    <message>
        <source>Rules saved to %1</source>
        <translation>Zapisano reguły w pliku %1</translation>
    </message>
    <message>
        <source>The rules were not loaded; nothing was changed.</source>
        <translation>Nie wczytano reguł; niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>%1 was not loaded as rules, and nothing was changed.
%2</source>
        <translation>Nie wczytano reguł z pliku %1; niczego nie zmieniono.
%2</translation>
    </message>
    <message>
        <source>Rules loaded from %1</source>
        <translation>Wczytano reguły z pliku %1</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnio używanych plików</translation>
    </message>
    <message>
        <source>Clear this list</source>
        <translation>Wyczyść tę listę</translation>
    </message>
    <message>
        <source>No file at this path.</source>
        <translation>Pod tą ścieżką nie ma pliku.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.
%2</source>
        <translation>Nie udało się zapisać ustawień w pliku %1.
%2</translation>
    </message>
    <message>
        <source>%1: the file could not be read; the pane on the Tables tab says where and why.</source>
        <translation>%1: nie udało się odczytać pliku; pole wyników na karcie „Tabele” podaje, gdzie i dlaczego.</translation>
    </message>
    <message>
        <source>%1: read, but no table is ticked under “Preferred table”, so nothing was printed.</source>
        <translation>%1: plik odczytano, ale w ramce „Wybór tabel” nie zaznaczono żadnej tabeli, więc nic nie wypisano.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n table(s) in the pane, no file written</source>
        <translation>
            <numerusform>%1: %n tabela w polu wyników, bez zapisu do plików</numerusform>
            <numerusform>%1: %n tabele w polu wyników, bez zapisu do plików</numerusform>
            <numerusform>%1: %n tabel w polu wyników, bez zapisu do plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n table(s), %2 in %3</source>
        <translation>
            <numerusform>%1: %n tabela, %2 w folderze %3</numerusform>
            <numerusform>%1: %n tabele, %2 w folderze %3</numerusform>
            <numerusform>%1: %n tabel, %2 w folderze %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n file(s) could not be written, see the pane</source>
        <translation>
            <numerusform>; nie udało się zapisać %n pliku, zob. pole wyników</numerusform>
            <numerusform>; nie udało się zapisać %n plików, zob. pole wyników</numerusform>
            <numerusform>; nie udało się zapisać %n plików, zob. pole wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>head-to-head</source>
        <translation>mecze bezpośrednie</translation>
    </message>
    <message>
        <source>... after all games have been played</source>
        <translation>... po rozegraniu wszystkich meczów</translation>
    </message>
    <message>
        <source>... repeat for a smaller subset</source>
        <translation>... powtarzaj dla mniejszej grupy</translation>
    </message>
    <message>
        <source>goal average</source>
        <translation>iloraz bramek</translation>
    </message>
    <message>
        <source>goal difference</source>
        <translation>różnica bramek</translation>
    </message>
    <message>
        <source>goals scored</source>
        <translation>bramki zdobyte</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>zwycięstwa</translation>
    </message>
    <message>
        <source>away wins</source>
        <translation>zwycięstwa na wyjeździe</translation>
    </message>
    <message>
        <source>additional ranking</source>
        <translation>dodatkowy ranking</translation>
    </message>
    <message>
        <source>drawing lots</source>
        <translation>losowanie</translation>
    </message>
    <message>
        <source>away goals</source>
        <translation>bramki na wyjeździe</translation>
    </message>
    <message>
        <source>essential table</source>
        <translation>tabela istotna</translation>
    </message>
    <message>
        <source>standard table</source>
        <translation>tabela standardowa</translation>
    </message>
    <message>
        <source>full table</source>
        <translation>tabela pełna</translation>
    </message>
    <message>
        <source>cross-table sorted by positions</source>
        <translation>tabela krzyżowa według miejsc</translation>
    </message>
    <message>
        <source>as *.txt file</source>
        <translation>jako plik *.txt</translation>
    </message>
    <message>
        <source>as *.csv file</source>
        <translation>jako plik *.csv</translation>
    </message>
    <message>
        <source>explanation of ties</source>
        <translation>wyjaśnienie rozstrzygnięć przy równej liczbie punktów</translation>
    </message>
    <message>
        <source>as *.html file</source>
        <translation>jako plik *.html</translation>
    </message>
    <message>
        <source>as *.xlsx file</source>
        <translation>jako plik *.xlsx</translation>
    </message>
    <message>
        <source>as *.json file</source>
        <translation>jako plik *.json</translation>
    </message>
    <message>
        <source>headings in the top row (e.g. names, abbreviations, numbers)</source>
        <translation>nagłówki w pierwszym wierszu (np. nazwy, skróty, numery)</translation>
    </message>
    <message>
        <source>ranks in the first column, team names in the second column</source>
        <translation>miejsca w pierwszej kolumnie, nazwy drużyn w drugiej</translation>
    </message>
    <message>
        <source>also apply to output files</source>
        <translation>stosuj także do plików wynikowych</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>albańska</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>bułgarska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francuska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>grecka</translation>
    </message>
    <message>
        <source>Iraqi</source>
        <translation>iracka</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>irlandzka</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>polska</translation>
    </message>
    <message>
        <source>Soviet with limit</source>
        <translation>radziecka z limitem</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>points per game</source>
        <translation>średnia punktów</translation>
    </message>
    <message>
        <source>points ratio</source>
        <translation>iloraz punktów</translation>
    </message>
    <message>
        <source>result separator</source>
        <translation>separator wyniku</translation>
    </message>
    <message>
        <source>forfeit indication</source>
        <translation>oznaczenie walkowera</translation>
    </message>
    <message>
        <source>data separator in a CSV file</source>
        <translation>separator danych w pliku CSV</translation>
    </message>
    <message>
        <source>Point system</source>
        <translation>Punktacja</translation>
    </message>
    <message>
        <source>draw limit</source>
        <translation>limit remisów</translation>
    </message>
    <message>
        <source>Under Soviet points, the draws a team may have that still earn a point.</source>
        <translation>W punktacji radzieckiej: liczba remisów, za które drużyna jeszcze dostaje punkt.</translation>
    </message>
    <message>
        <source>Basic ranking rule</source>
        <translation>Podstawowe kryterium kolejności</translation>
    </message>
    <message>
        <source>Keep every setting of this competition in a file of its own, to use again or share.</source>
        <translation>Zapisuje wszystkie ustawienia tych rozgrywek w osobnym pliku, by użyć ich ponownie albo przekazać innym.</translation>
    </message>
    <message>
        <source>Take every setting from a rules file saved before.</source>
        <translation>Wczytuje wszystkie ustawienia z zapisanego wcześniej pliku reguł.</translation>
    </message>
    <message>
        <source>Tiebreakers</source>
        <translation>Kryteria rozstrzygające</translation>
    </message>
    <message>
        <source>Mini-table for 2 teams</source>
        <translation>Mała tabelka dla 2 drużyn</translation>
    </message>
    <message>
        <source>Mini-table for 3+ teams</source>
        <translation>Mała tabelka dla 3+ drużyn</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Cross-table</source>
        <translation>Tabela krzyżowa</translation>
    </message>
    <message>
        <source>choose &amp;file</source>
        <translation>wybierz &amp;plik</translation>
    </message>
    <message>
        <source>cross-table file</source>
        <translation>plik z tabelą krzyżową</translation>
    </message>
    <message>
        <source>The path of the CSV file; Enter creates the tables.</source>
        <translation>Ścieżka pliku CSV; Enter tworzy tabele.</translation>
    </message>
    <message>
        <source>Preferred table</source>
        <translation>Wybór tabel</translation>
    </message>
    <message>
        <source>Export the result to the Tables subfolder</source>
        <translation>Zapis wyniku do podfolderu Tables</translation>
    </message>
    <message>
        <source>&amp;Create table</source>
        <translation>Utwó&amp;rz tabelę</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <source>Tables and messages</source>
        <translation>Tabele i komunikaty</translation>
    </message>
    <message>
        <source>Every run prints its tables, or the reason it failed, at the end of this text.</source>
        <translation>Każde tworzenie tabel dopisuje na końcu tego tekstu tabele albo powód niepowodzenia.</translation>
    </message>
    <message>
        <source>Teams moved to the bottom of the table</source>
        <translation>Drużyny przesunięte na koniec tabeli</translation>
    </message>
    <message>
        <source>(e.g. 5,18)</source>
        <translation>(np. 5,18)</translation>
    </message>
    <message>
        <source>teams moved to the bottom</source>
        <translation>drużyny przesunięte na koniec</translation>
    </message>
    <message>
        <source>Row numbers of the teams in the file, separated by commas, e.g. 5,18.</source>
        <translation>Numery wierszy drużyn w pliku, oddzielone przecinkami, np. 5,18.</translation>
    </message>
    <message>
        <source>popular</source>
        <translation>popularne</translation>
    </message>
    <message>
        <source>other</source>
        <translation>inne</translation>
    </message>
    <message>
        <source>name of the other encoding</source>
        <translation>nazwa innego kodowania</translation>
    </message>
    <message>
        <source>Cross-table file</source>
        <translation>Plik z tabelą krzyżową</translation>
    </message>
    <message>
        <source>Character encoding </source>
        <translation>Kodowanie znaków </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>author: %1</source>
        <translation>autor: %1</translation>
    </message>
    <message>
        <source>contact: %1</source>
        <translation>kontakt: %1</translation>
    </message>
    <message>
        <source>version: %1</source>
        <translation>wersja: %1</translation>
    </message>
    <message>
        <source>date: %1</source>
        <translation>data: %1</translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation>&amp;pomoc</translation>
    </message>
    <message>
        <source>&amp;website</source>
        <translation>&amp;strona internetowa</translation>
    </message>
    <message>
        <source>C&amp;riteria</source>
        <translation>&amp;Kryteria</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tabele</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Nie udało się go odczytać.</translation>
    </message>
    <message>
        <source>Work in the folder Rankora of your documents.</source>
        <translation>Pracuj w folderze Rankora w Twoich dokumentach.</translation>
    </message>
    <message>
        <source>Save as cross-table…</source>
        <translation>Zapisz jako tabelę krzyżową…</translation>
    </message>
    <message>
        <source>Save the chosen list of matches as a cross-table file</source>
        <translation>Zapisz wybraną listę meczów jako plik z tabelą krzyżową</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Print the tables of the last run (Ctrl+P)</source>
        <translation>Drukuj tabele z ostatniego tworzenia (Ctrl+P)</translation>
    </message>
    <message>
        <source>sta&amp;ge</source>
        <translation>eta&amp;p</translation>
    </message>
    <message>
        <source>stage</source>
        <translation>etap</translation>
    </message>
    <message>
        <source>Of a list of matches with stages or groups, the one whose matches count; or all of them.</source>
        <translation>Z listy meczów z etapami lub grupami: ten, którego mecze się liczą, albo wszystkie.</translation>
    </message>
    <message>
        <source>all stages</source>
        <translation>wszystkie etapy</translation>
    </message>
    <message>
        <source>Results (*.csv *.txt *.json);;All files (*)</source>
        <translation>Wyniki (*.csv *.txt *.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>team</source>
        <translation>drużyna</translation>
    </message>
    <message>
        <source>points adjustments</source>
        <translation>korekty punktowe</translation>
    </message>
    <message>
        <source>reason</source>
        <translation>powód</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Choose or type the team of the adjustment first.</source>
        <translation>Najpierw wybierz albo wpisz drużynę, której dotyczy korekta.</translation>
    </message>
    <message>
        <source>“%1” is no whole number of points; write a deduction as e.g. -3.</source>
        <translation>„%1” to nie jest całkowita liczba punktów; odjęcie punktów zapisz np. jako -3.</translation>
    </message>
    <message>
        <source>“%1” is no date: write it as YYYY-MM-DD, or leave it empty.</source>
        <translation>„%1” to nie jest data: zapisz ją jako RRRR-MM-DD albo zostaw puste pole.</translation>
    </message>
    <message>
        <source>Points adjustments</source>
        <translation>Korekty punktowe</translation>
    </message>
    <message>
        <source>reason (optional)</source>
        <translation>powód (nieobowiązkowo)</translation>
    </message>
    <message>
        <source>date from which it counts</source>
        <translation>data, od której obowiązuje</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>RRRR-MM-DD</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>A negative number of points is a deduction.</source>
        <translation>Ujemna liczba punktów oznacza odjęcie punktów.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>The adjustment was added; it counts from the next “Create table”.</source>
        <translation>Korekta została dodana; liczy się od następnego „Utwórz tabelę”.</translation>
    </message>
    <message>
        <source>Choose the adjustments to remove in the table first.</source>
        <translation>Najpierw wybierz w tabeli korekty do usunięcia.</translation>
    </message>
    <message>
        <source>Adjustments removed: %1.</source>
        <translation>Usunięte korekty: %1.</translation>
    </message>
    <message>
        <source>progress round by round</source>
        <translation>postęp kolejka po kolejce</translation>
    </message>
    <message>
        <source>opponents&apos; points</source>
        <translation>punkty przeciwników</translation>
    </message>
    <message>
        <source>opponents&apos; goal difference</source>
        <translation>różnica bramek przeciwników</translation>
    </message>
    <message>
        <source>opponents&apos; goals scored</source>
        <translation>bramki zdobyte przez przeciwników</translation>
    </message>
    <message>
        <source>fewest points lost</source>
        <translation>najmniej straconych punktów</translation>
    </message>
    <message>
        <source>alphabetical order</source>
        <translation>kolejność alfabetyczna</translation>
    </message>
    <message>
        <source>“%1” leaves no tie behind, so it stays last in the order.</source>
        <translation>„%1” rozstrzyga każdą równą liczbę punktów do końca, więc zostaje ostatnie w kolejności.</translation>
    </message>
    <message>
        <source>Competition rules</source>
        <translation>Zasady rozgrywek</translation>
    </message>
    <message>
        <source>&amp;preset</source>
        <translation>&amp;zestaw zasad</translation>
    </message>
    <message>
        <source>A real competition&apos;s rules set the point system, the ranking rule and the tie-breakers.</source>
        <translation>Zasady prawdziwych rozgrywek ustawiają punktację, podstawową zasadę rankingu i kryteria rozstrzygające.</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>własne</translation>
    </message>
    <message>
        <source>The settings as the controls below show them.</source>
        <translation>Ustawienia takie, jak pokazują je kontrolki poniżej.</translation>
    </message>
    <message>
        <source>Order of the tie-breakers</source>
        <translation>Kolejność kryteriów rozstrzygających</translation>
    </message>
    <message>
        <source>order of the tie-breakers</source>
        <translation>kolejność kryteriów rozstrzygających</translation>
    </message>
    <message>
        <source>The tie-breakers in the order they are applied. Drag one, or use Move up and Move down, to change it; drawing lots and alphabetical order stay last.</source>
        <translation>Kryteria rozstrzygające w kolejności stosowania. Aby ją zmienić, przeciągnij kryterium albo użyj przycisków W górę i W dół; losowanie i kolejność alfabetyczna zostają na końcu.</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Custom rules: the settings stay as they are; change any of them to suit the competition.</source>
        <translation>Własne zasady: ustawienia zostają bez zmian; zmień dowolne z nich, by pasowały do rozgrywek.</translation>
    </message>
    <message>
        <source>The rules of %1 are in force: %2</source>
        <translation>Obowiązują zasady %1: %2</translation>
    </message>
    <message>
        <source>Choose a tie-breaker in the order first.</source>
        <translation>Najpierw wybierz kryterium w kolejności.</translation>
    </message>
    <message>
        <source>“%1” is already first.</source>
        <translation>„%1” jest już pierwsze.</translation>
    </message>
    <message>
        <source>“%1” is already last.</source>
        <translation>„%1” jest już ostatnie.</translation>
    </message>
    <message>
        <source>“%1” moved up: the order is now %2.</source>
        <translation>„%1” przesunięte w górę: kolejność to teraz %2.</translation>
    </message>
    <message>
        <source>“%1” moved down: the order is now %2.</source>
        <translation>„%1” przesunięte w dół: kolejność to teraz %2.</translation>
    </message>
    <message>
        <source>The order is now %1.</source>
        <translation>Kolejność to teraz %1.</translation>
    </message>
    <message>
        <source>unticked under Tiebreakers, so it is skipped</source>
        <translation>odznaczone w kryteriach rozstrzygających, więc pomijane</translation>
    </message>
    <message>
        <source>Warning: %1 could not be read, so every setting is at its default and the file is left as it is. The pane says why.</source>
        <translation>Uwaga: nie udało się odczytać pliku %1, więc wszystkie ustawienia mają wartości domyślne, a plik zostaje bez zmian. Przyczyna jest w polu wyników.</translation>
    </message>
    <message>
        <source>%1 is chosen: press “Create table”.</source>
        <translation>Wybrano %1: naciśnij „Utwórz tabelę”.</translation>
    </message>
    <message>
        <source>The tables could not be printed.</source>
        <translation>Nie udało się wydrukować tabel.</translation>
    </message>
    <message numerus="yes">
        <source>Printed %n page(s) to %1</source>
        <translation>
            <numerusform>Wydrukowano %n stronę do %1</numerusform>
            <numerusform>Wydrukowano %n strony do %1</numerusform>
            <numerusform>Wydrukowano %n stron do %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sent %n page(s) to the printer %1</source>
        <translation>
            <numerusform>Wysłano %n stronę do drukarki %1</numerusform>
            <numerusform>Wysłano %n strony do drukarki %1</numerusform>
            <numerusform>Wysłano %n stron do drukarki %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No cross-table was saved: the pane on the Tables tab says why.</source>
        <translation>Nie zapisano tabeli krzyżowej: przyczyna jest w polu wyników na karcie „Tabele”.</translation>
    </message>
    <message>
        <source>Cross-table saved to %1</source>
        <translation>Tabelę krzyżową zapisano w %1</translation>
    </message>
    <message>
        <source>The cross-table could not be saved to %1; the pane says why.</source>
        <translation>Nie udało się zapisać tabeli krzyżowej w %1; przyczyna jest w polu wyników.</translation>
    </message>
    <message>
        <source>The user manual was not found beside the program.</source>
        <translation>Nie znaleziono podręcznika obok programu.</translation>
    </message>
    <message>
        <source>league title</source>
        <translation>tytuł ligi</translation>
    </message>
    <message>
        <source>the name the file gives, or the file&apos;s name</source>
        <translation>nazwa podana w pliku albo nazwa pliku</translation>
    </message>
    <message>
        <source>Names the league in the headings, the page, the print and the workbook; the files keep the file&apos;s name.</source>
        <translation>Nazywa ligę w nagłówkach, na stronie, na wydruku i w skoroszycie; pliki zachowują nazwę pliku.</translation>
    </message>
    <message>
        <source>zones</source>
        <translation>strefy</translation>
    </message>
    <message>
        <source>Each row marks the places from its first to its last with a label, e.g. 1, 4, Champions League.</source>
        <translation>Każdy wiersz oznacza miejsca od pierwszego do ostatniego etykietą, np. 1, 4, Liga Mistrzów.</translation>
    </message>
    <message>
        <source>from place</source>
        <translation>od miejsca</translation>
    </message>
    <message>
        <source>to place</source>
        <translation>do miejsca</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etykieta</translation>
    </message>
    <message>
        <source>The label “%1” holds a comma, which separates the zones; leave it out.</source>
        <translation>Etykieta „%1” zawiera przecinek, który oddziela strefy; usuń go.</translation>
    </message>
    <message>
        <source>League title and zones</source>
        <translation>Tytuł ligi i strefy</translation>
    </message>
    <message>
        <source>league t&amp;itle</source>
        <translation>t&amp;ytuł ligi</translation>
    </message>
    <message>
        <source>Add zone</source>
        <translation>Dodaj strefę</translation>
    </message>
    <message>
        <source>Remove zones</source>
        <translation>Usuń strefy</translation>
    </message>
    <message>
        <source>The zones were not changed. %1</source>
        <translation>Strefy nie zostały zmienione. %1</translation>
    </message>
    <message>
        <source>The zones were not changed: %1.</source>
        <translation>Strefy nie zostały zmienione: %1.</translation>
    </message>
    <message>
        <source>No zones are marked; the next “Create table” marks none.</source>
        <translation>Nie oznaczono stref; następne „Utwórz tabelę” nie oznaczy żadnej.</translation>
    </message>
    <message>
        <source>Zones: %1; they show from the next “Create table”.</source>
        <translation>Strefy: %1; pojawią się od następnego „Utwórz tabelę”.</translation>
    </message>
    <message>
        <source>Choose the zones to remove in the table first.</source>
        <translation>Najpierw wybierz w tabeli strefy do usunięcia.</translation>
    </message>
    <message>
        <source>Premier League: goal difference, goals scored</source>
        <translation>Premier League: różnica bramek, bramki zdobyte</translation>
    </message>
    <message>
        <source>Bundesliga: goal difference, goals scored, head-to-head, away goals</source>
        <translation>Bundesliga: różnica bramek, bramki zdobyte, mecze bezpośrednie, bramki na wyjeździe</translation>
    </message>
    <message>
        <source>La Liga: head-to-head once all its games are played, goal difference, goals scored</source>
        <translation>La Liga: mecze bezpośrednie (po rozegraniu wszystkich), różnica bramek, bramki zdobyte</translation>
    </message>
    <message>
        <source>Serie A: head-to-head, goal difference, goals scored</source>
        <translation>Serie A: mecze bezpośrednie, różnica bramek, bramki zdobyte</translation>
    </message>
    <message>
        <source>Ligue 1: goal difference, head-to-head, goals scored, wins, away wins</source>
        <translation>Ligue 1: różnica bramek, mecze bezpośrednie, bramki zdobyte, zwycięstwa, zwycięstwa na wyjeździe</translation>
    </message>
    <message>
        <source>Eredivisie: fewest points lost, goal difference, goals scored, head-to-head, name</source>
        <translation>Eredivisie: najmniej straconych punktów, różnica bramek, bramki zdobyte, mecze bezpośrednie, nazwa</translation>
    </message>
    <message>
        <source>Ekstraklasa: head-to-head (points, goal difference, goals), goal difference, goals, wins</source>
        <translation>Ekstraklasa: mecze bezpośrednie (punkty, różnica bramek, bramki), różnica bramek, bramki zdobyte, zwycięstwa</translation>
    </message>
    <message>
        <source>Primeira Liga: head-to-head, goal difference, goals scored, wins</source>
        <translation>Primeira Liga: mecze bezpośrednie, różnica bramek, bramki zdobyte, zwycięstwa</translation>
    </message>
    <message>
        <source>Primeira Liga to 2018/19: head-to-head with away goals, goal difference, goals, wins</source>
        <translation>Primeira Liga do sezonu 2018/19: mecze bezpośrednie z bramkami na wyjeździe, różnica bramek, bramki zdobyte, zwycięstwa</translation>
    </message>
    <message>
        <source>Süper Lig: head-to-head, goal difference, goals scored</source>
        <translation>Süper Lig: mecze bezpośrednie, różnica bramek, bramki zdobyte</translation>
    </message>
    <message>
        <source>UEFA EURO 2024 groups: head-to-head, repeated, goal difference, goals, wins, ranking</source>
        <translation>UEFA EURO 2024, faza grupowa: mecze bezpośrednie (powtarzane), różnica bramek, bramki zdobyte, zwycięstwa, ranking</translation>
    </message>
    <message>
        <source>FIFA World Cup 2026 groups: head-to-head, goal difference, goals scored, ranking</source>
        <translation>Mistrzostwa Świata FIFA 2026, faza grupowa: mecze bezpośrednie, różnica bramek, bramki zdobyte, ranking</translation>
    </message>
    <message>
        <source>UEFA Champions League league phase: goal difference, goals, away goals, wins, away wins, opponents</source>
        <translation>Liga Mistrzów UEFA, faza ligowa: różnica bramek, bramki zdobyte, bramki na wyjeździe, zwycięstwa, zwycięstwa na wyjeździe, dorobek przeciwników</translation>
    </message>
    <message>
        <source>The charts could not be printed.</source>
        <translation>Nie udało się wydrukować wykresów.</translation>
    </message>
    <message>
        <source>No charts: the last tables were made without “progress round by round”. Tick it on the Tables tab and press “Create table” again.</source>
        <translation>Brak wykresów: ostatnie tabele utworzono bez pola „postęp kolejka po kolejce”. Zaznacz je na karcie „Tabele” i naciśnij ponownie „Utwórz tabelę”.</translation>
    </message>
    <message>
        <source>No charts: the file gives neither rounds nor dates, so the season has no rounds to draw. A list of matches with a round or a date column has them.</source>
        <translation>Brak wykresów: plik nie podaje ani kolejek, ani dat, więc w sezonie nie ma kolejek do narysowania. Mają je listy meczów z kolumną kolejki lub daty.</translation>
    </message>
    <message>
        <source>The season&apos;s charts show here once “Create table” has made the tables of a list of matches with rounds or dates, with “progress round by round” ticked on the Tables tab.</source>
        <translation>Wykresy sezonu pojawią się tutaj, gdy „Utwórz tabelę” utworzy tabele listy meczów z kolejkami lub datami, z zaznaczonym polem „postęp kolejka po kolejce” na karcie „Tabele”.</translation>
    </message>
    <message>
        <source>&amp;Highlight</source>
        <translation>&amp;Wyróżnij</translation>
    </message>
    <message>
        <source>highlighted team</source>
        <translation>wyróżniona drużyna</translation>
    </message>
    <message>
        <source>The team drawn in colour in both charts, the others grey.</source>
        <translation>Drużyna rysowana w kolorze na obu wykresach, pozostałe na szaro.</translation>
    </message>
    <message>
        <source>&amp;Print charts…</source>
        <translation>&amp;Drukuj wykresy…</translation>
    </message>
    <message>
        <source>Print both charts, one to a page (Ctrl+P)</source>
        <translation>Drukuj oba wykresy, każdy na osobnej stronie (Ctrl+P)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Positions by round</source>
        <translation>Miejsca po kolejkach</translation>
    </message>
    <message>
        <source>Each team&apos;s place after every round, place 1 at the top, its name at both ends.</source>
        <translation>Miejsce każdej drużyny po każdej kolejce, 1. miejsce u góry, nazwa na obu końcach linii.</translation>
    </message>
    <message>
        <source>Points by round</source>
        <translation>Punkty po kolejkach</translation>
    </message>
    <message>
        <source>Each team&apos;s points after every round, its name at the end of its line.</source>
        <translation>Punkty każdej drużyny po każdej kolejce, nazwa na końcu linii.</translation>
    </message>
    <message>
        <source>after round %1</source>
        <translation>po kolejce %1</translation>
    </message>
    <message>
        <source>after round %1 (%2)</source>
        <translation>po kolejce %1 (%2)</translation>
    </message>
    <message>
        <source>all matches: the file gives no rounds or dates</source>
        <translation>wszystkie mecze: plik nie podaje kolejek ani dat</translation>
    </message>
    <message>
        <source>all matches</source>
        <translation>wszystkie mecze</translation>
    </message>
    <message>
        <source>up to</source>
        <translation>stan na</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>do dnia %1</translation>
    </message>
    <message>
        <source>The file gives no rounds or dates, so the tables count every match.</source>
        <translation>Plik nie podaje kolejek ani dat, więc tabele liczą wszystkie mecze.</translation>
    </message>
    <message>
        <source>The tables as they stood after a round or on a day of the season; or with every match.</source>
        <translation>Tabele w stanie po wybranej kolejce lub w wybranym dniu sezonu albo ze wszystkimi meczami.</translation>
    </message>
    <message>
        <source>&amp;up to</source>
        <translation>stan &amp;na</translation>
    </message>
    <message>
        <source>Se&amp;ason</source>
        <translation>Se&amp;zon</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>&amp;language of the pane, page, print and workbook</source>
        <translation>&amp;język okienka, strony, wydruku i skoroszytu</translation>
    </message>
    <message>
        <source>output language</source>
        <translation>język wyników</translation>
    </message>
    <message>
        <source>rank one place of every group</source>
        <translation>ranking jednego miejsca ze wszystkich grup</translation>
    </message>
    <message>
        <source>place</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>qualifying</source>
        <translation>awansujących</translation>
    </message>
    <message>
        <source>Groups of a tournament</source>
        <translation>Grupy turnieju</translation>
    </message>
    <message>
        <source>Zones removed: %1.</source>
        <translation>Usunięto strefy: %1.</translation>
    </message>
    <message>
        <source>The language of what the tables are shown and published in; TXT and CSV files stay English.</source>
        <translation>Język, w którym tabele są pokazywane i publikowane; pliki TXT i CSV pozostają po angielsku.</translation>
    </message>
</context>
</TS>
