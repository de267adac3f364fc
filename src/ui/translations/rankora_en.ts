<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Output</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n goals scored</source>
        <translation>
            <numerusform>%n goal scored</numerusform>
            <numerusform>%n goals scored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n win</numerusform>
            <numerusform>%n wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n away wins</source>
        <translation>
            <numerusform>%n away win</numerusform>
            <numerusform>%n away wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n away goals</source>
        <translation>
            <numerusform>%n away goal</numerusform>
            <numerusform>%n away goals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points lost</source>
        <translation>
            <numerusform>%n point lost</numerusform>
            <numerusform>%n points lost</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n teams in places %1 to %2</source>
        <translation>
            <numerusform>the %n team in places %1 to %2</numerusform>
            <numerusform>the %n teams in places %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (the %n teams still level)</source>
        <translation>
            <numerusform>%1 (the %n team still level)</numerusform>
            <numerusform>%1 (the %n teams still level)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (the %n teams on %2)</source>
        <translation>
            <numerusform>%1 (the %n team on %2)</numerusform>
            <numerusform>%1 (the %n teams on %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n teams still level, places %1 to %2</source>
        <translation>
            <numerusform>the %n team still level, places %1 to %2</numerusform>
            <numerusform>the %n teams still level, places %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n teams on %1, places %2 to %3</source>
        <translation>
            <numerusform>the %n team on %1, places %2 to %3</numerusform>
            <numerusform>the %n teams on %1, places %2 to %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>level on %n further repeated head-to-heads among ever fewer teams</source>
        <translation>
            <numerusform>level on %n further repeated head-to-head among ever fewer teams</numerusform>
            <numerusform>level on %n further repeated head-to-heads among ever fewer teams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file holds %n stages, and every match counts. To count one, choose it under &quot;Stage&quot; or with --stage: %1.</source>
        <translation>
            <numerusform>The file holds %n stage, and every match counts. To count one, choose it under &quot;Stage&quot; or with --stage: %1.</numerusform>
            <numerusform>The file holds %n stages, and every match counts. To count one, choose it under &quot;Stage&quot; or with --stage: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of %n matches</source>
        <translation>
            <numerusform>a list of %n match</numerusform>
            <numerusform>a list of %n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>between %n teams</source>
        <translation>
            <numerusform>between %n team</numerusform>
            <numerusform>between %n teams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leagues: %1 made, %2 failed%3</source>
        <translation>
            <numerusform>%n league: %1 made, %2 failed%3</numerusform>
            <numerusform>%n leagues: %1 made, %2 failed%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message numerus="yes">
        <source>%1: %n table(s) in the pane, no file written</source>
        <translation>
            <numerusform>%1: %n table in the pane, no file written</numerusform>
            <numerusform>%1: %n tables in the pane, no file written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n table(s), %2 in %3</source>
        <translation>
            <numerusform>%1: %n table, %2 in %3</numerusform>
            <numerusform>%1: %n tables, %2 in %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n file(s) could not be written, see the pane</source>
        <translation>
            <numerusform>; %n file could not be written, see the pane</numerusform>
            <numerusform>; %n files could not be written, see the pane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Printed %n page(s) to %1</source>
        <translation>
            <numerusform>Printed %n page to %1</numerusform>
            <numerusform>Printed %n pages to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sent %n page(s) to the printer %1</source>
        <translation>
            <numerusform>Sent %n page to the printer %1</numerusform>
            <numerusform>Sent %n pages to the printer %1</numerusform>
        </translation>
    </message>
</context>
</TS>
