<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>TNewGameForm</name>
    <message numerus="yes">
        <source>от %1 до %n единиц</source>
        <translation>
            <numerusform>от %1 до %n единицы</numerusform>
            <numerusform>от %1 до %n единиц</numerusform>
            <numerusform>от %1 до %n единиц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n единиц</source>
        <translation>
            <numerusform>%n единица</numerusform>
            <numerusform>%n единицы</numerusform>
            <numerusform>%n единиц</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>каждые %n секунд</source>
        <translation>
            <numerusform>каждые %n секунду</numerusform>
            <numerusform>каждые %n секунды</numerusform>
            <numerusform>каждые %n секунд</numerusform>
        </translation>
    </message>
</context>
</TS>
