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
