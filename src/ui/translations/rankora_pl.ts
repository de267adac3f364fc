<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Window</name>
    <message>
        <source>S&amp;earch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules files (*.ini);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load rules…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve rules as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Builds league tables from a cross-table of results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cross-table (CSV) to start with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for the tables could not be created.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is far too large to be a rules file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no setting of Rankora, so it is no rules file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line needs a whole number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a cross-table file on the Tables tab, then press “Create table”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That failed: %1. The pane on the Tables tab has the details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the cross-table file first: type its path on the Tables tab or press “Search”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file at “%1”. Check the path, or choose the file with “Search”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is no list of team numbers such as 5,18. Correct or empty it on the Settings tab, under “Teams moved to the bottom of the table”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating tables…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a list of team numbers: write the row numbers separated by commas, such as 5,18.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user manual was not found beside the program; “website” leads to it online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser could be started for the manual; it is at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser could be started to show the user manual.
Open this file in a browser:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser could be started; the website is at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser could be started to show the website.
Copy this address into a browser:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules were not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules could not be saved to %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules were not loaded; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not loaded as rules, and nothing was changed.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules loaded from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file at this path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file could not be read; the pane on the Tables tab says where and why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: read, but no table is ticked under “Preferred table”, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n table(s) in the pane, no file written</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n table(s), %2 in %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n file(s) could not be written, see the pane</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>head-to-head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... after all games have been played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... repeat for a smaller subset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goals scored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>away wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>additional ranking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drawing lots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>away goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>essential table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross-table sorted by positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as *.txt file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as *.csv file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>explanation of ties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as *.html file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as *.xlsx file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>headings in the top row (e.g. names, abbreviations, numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ranks in the first column, team names in the second column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also apply to output files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iraqi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soviet with limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points per game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forfeit indication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data separator in a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>draw limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under Soviet points, the draws a team may have that still earn a point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic ranking rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep every setting of this competition in a file of its own, to use again or share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take every setting from a rules file saved before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiebreakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini-table for 2 teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini-table for 3+ teams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cross-table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of the CSV file; Enter creates the tables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the result to the Tables subfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tables and messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every run prints its tables, or the reason it failed, at the end of this text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams moved to the bottom of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g. 5,18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teams moved to the bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row numbers of the teams in the file, separated by commas, e.g. 5,18.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>popular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name of the other encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character encoding </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>author: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contact: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;riteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
