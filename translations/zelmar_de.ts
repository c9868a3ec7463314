<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru">
<context>
    <name>ClassTable</name>
    <message>
        <source>файл настроек «%1» — не обычный файл, он пропущен</source>
        <translation>Einstellungsdatei „%1“ ist keine gewöhnliche Datei; übersprungen</translation>
    </message>
    <message>
        <source>файл настроек «%1» больше 64 КиБ, он пропущен</source>
        <translation>Einstellungsdatei „%1“ ist größer als 64 KiB; übersprungen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>неизвестный параметр «%1%2»</source>
        <translation>unbekannte Option „%1%2“</translation>
    </message>
    <message>
        <source>у параметра «%1» нет значения</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>überzähliges Argument „%1“</translation>
    </message>
    <message>
        <source>масштаб «%1» не число от 1 до 4</source>
        <translation>Skalierung „%1“ ist keine Zahl von 1 bis 4</translation>
    </message>
    <message>
        <source>уровень «%1» не целое число от 0 до %2</source>
        <translation>Level „%1“ ist keine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>Подробнее: zelmar --help</source>
        <translation>Mehr: zelmar --help</translation>
    </message>
    <message>
        <source>оформление «%1» не standard, не colour-blind и не high-contrast</source>
        <translation>Aussehen „%1“ ist weder standard noch colour-blind noch high-contrast</translation>
    </message>
    <message>
        <source>Использование: zelmar [ПАРАМЕТР]...
Игра-тренажёр: перевод десятичных чисел в двоичные.

  -h, --help      показать эту справку и выйти
      --version   показать версию и выйти
      --scale F   рисовать игру в F раз крупнее, F от 1 до 4 (для проектора)
      --practice  тренировка: полное поле не кончает игру, в рекорды она не идёт
      --level N   начать с уровня N, от 0 до 26; выше 0 игра не идёт в рекорды
      --look L    оформление: standard (обычное), colour-blind (для дальтоников)
                  или high-contrast (высокий контраст для слабого зрения)
      --report    вывести историю игр в формате CSV и выйти: учителю —
                  историю класса, ученику — его собственную
      --new-table PATH
                  учителю: создать пустую таблицу рекордов класса PATH
                  и историю игр класса рядом с ней, и выйти

Без параметров начинается игра на рекорд с уровня 0.
Коды выхода: 0 — успех, 1 — нет доступа к дисплею, 2 — неверный вызов,
3 — историю игр не удалось прочитать или файлы класса создать.
</source>
        <translation>Aufruf: zelmar [OPTION]...
Ein Übungsspiel: Dezimalzahlen ins Binärsystem umwandeln.

  -h, --help      diese Hilfe zeigen und beenden
      --version   die Version zeigen und beenden
      --scale F   das Spiel F-mal größer zeichnen, F von 1 bis 4 (für Beamer)
      --practice  Übung: ein volles Feld beendet das Spiel nicht; keine Rekorde
      --level N   auf Level N beginnen, von 0 bis 26; ein Spiel, das über
                  Level 0 beginnt, kommt nicht in die Bestenliste
      --look L    Aussehen: standard (normal), colour-blind (für Farbenblinde)
                  oder high-contrast (hoher Kontrast bei Sehschwäche)
      --report    den Spielverlauf als CSV ausgeben und beenden: für die
                  Lehrkraft den der Klasse, für Lernende den eigenen
      --new-table PATH
                  für die Lehrkraft: eine leere Bestenliste der Klasse PATH
                  und daneben den Spielverlauf der Klasse anlegen, dann beenden

Ohne Option beginnt ein Rekordspiel auf Level 0.
Exit-Status: 0 Erfolg, 1 kein Zugriff auf die Anzeige, 2 falscher Aufruf,
3 Spielverlauf nicht lesbar oder Dateien der Klasse nicht angelegt.
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>zelmar: нет доступа к дисплею</source>
        <translation>zelmar: kein Zugriff auf die Anzeige</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Ошибка проверки диапазона</source>
        <translation>Bereichsüberschreitung</translation>
    </message>
    <message>
        <source>Целочисленное переполнение</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Сбой в %1</source>
        <translation>Fehler in %1</translation>
    </message>
    <message>
        <source>Игра ещё занята прежней работой с таблицей</source>
        <translation>Das Spiel ist noch mit der Bestenliste beschäftigt</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>История игр не записана</source>
        <translation>Spielverlauf nicht gespeichert</translation>
    </message>
    <message>
        <source>История игр не очищена</source>
        <translation>Spielverlauf nicht gelöscht</translation>
    </message>
    <message>
        <source>Историю игр «%1» не удалось прочитать.</source>
        <translation>Der Spielverlauf „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>В историю игр «%1» нельзя записывать.</source>
        <translation>In den Spielverlauf „%1“ darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Для истории игр «%1» не хватило места на диске.</source>
        <translation>Für den Spielverlauf „%1“ war auf dem Datenträger kein Platz.</translation>
    </message>
    <message>
        <source>Истории игр негде храниться: у пользователя нет домашней папки.</source>
        <translation>Der Spielverlauf kann nirgends liegen: Der Benutzer hat keinen persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Папки для истории игр «%1» нет.</source>
        <translation>Den Ordner des Spielverlaufs „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>История игр «%1» слишком долго занята другой игрой.</source>
        <translation>Der Spielverlauf „%1“ war zu lange von einem anderen Spiel belegt.</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это папка).</source>
        <translation>„%1“ ist keine Spielverlaufsdatei (es ist ein Ordner).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это канал).</source>
        <translation>„%1“ ist keine Spielverlaufsdatei (es ist eine Pipe).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это сокет).</source>
        <translation>„%1“ ist keine Spielverlaufsdatei (es ist ein Socket).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это устройство).</source>
        <translation>„%1“ ist keine Spielverlaufsdatei (es ist ein Gerät).</translation>
    </message>
    <message>
        <source>На месте истории игр «%1» чужая ссылка: по ней игра не пишет.</source>
        <translation>Wo der Spielverlauf „%1“ hingehört, steht der Link eines anderen Benutzers: Über ihn schreibt das Spiel nicht.</translation>
    </message>
    <message>
        <source>На пути к истории игр «%1» папка или ссылка другого пользователя: по ней игра не идёт.</source>
        <translation>Auf dem Weg zum Spielverlauf „%1“ liegt ein Ordner oder Link eines anderen Benutzers: Über ihn geht das Spiel nicht.</translation>
    </message>
    <message>
        <source>История игр «%1» — файл другого пользователя: игра в него не пишет.</source>
        <translation>Der Spielverlauf „%1“ ist eine Datei eines anderen Benutzers: Das Spiel schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>У истории игр «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.</source>
        <translation>Der Spielverlauf „%1“ hat noch andere Namen (harte Links): Das Spiel schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>Путь к истории игр класса «%1» идёт через ссылку не администратора.</source>
        <translation>Der Weg zum Spielverlauf der Klasse „%1“ führt über einen Link, den nicht der Administrator angelegt hat.</translation>
    </message>
    <message>
        <source>Путь к истории игр «%1» проходит больше восьми ссылок.</source>
        <translation>Der Weg zum Spielverlauf „%1“ führt über mehr als acht Links.</translation>
    </message>
    <message>
        <source>Истории игр класса «%1» нет: попросите учителя её создать.</source>
        <translation>Der Spielverlauf der Klasse „%1“ fehlt: Bitten Sie Ihre Lehrkraft, ihn anzulegen.</translation>
    </message>
    <message>
        <source>Историю игр «%1» не удалось записать.</source>
        <translation>Der Spielverlauf „%1“ konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>NewTable</name>
    <message>
        <source>Таблица рекордов класса «%1» создана: права %2, группа %3.</source>
        <translation>Die Bestenliste der Klasse „%1“ ist angelegt: Rechte %2, Gruppe %3.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» уже есть: она оставлена как есть.</source>
        <translation>Die Bestenliste „%1“ gibt es schon: Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>История игр класса «%1» создана: права %2, группа %3.</source>
        <translation>Der Spielverlauf der Klasse „%1“ ist angelegt: Rechte %2, Gruppe %3.</translation>
    </message>
    <message>
        <source>История игр класса «%1» уже есть: она оставлена как есть.</source>
        <translation>Den Spielverlauf der Klasse „%1“ gibt es schon: Er bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>NotKept</name>
    <message>
        <source>Результат не сохранён</source>
        <translation>Ergebnis nicht gespeichert</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» не удалось прочитать.</source>
        <translation>Die Bestenliste „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>В таблицу рекордов «%1» нельзя записывать.</source>
        <translation>In die Bestenliste „%1“ darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Для таблицы рекордов «%1» не хватило места на диске.</source>
        <translation>Für die Bestenliste „%1“ war auf dem Datenträger kein Platz.</translation>
    </message>
    <message>
        <source>Таблице рекордов негде храниться: у пользователя нет домашней папки.</source>
        <translation>Die Bestenliste kann nirgends liegen: Der Benutzer hat keinen persönlichen Ordner.</translation>
    </message>
    <message>
        <source>Путь к таблице рекордов «%1» в настройке Records/Table не начинается от корня.</source>
        <translation>Der Pfad der Bestenliste „%1“ in der Einstellung Records/Table beginnt nicht bei der Wurzel.</translation>
    </message>
    <message>
        <source>Папки для таблицы рекордов «%1» нет.</source>
        <translation>Den Ordner der Bestenliste „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» слишком долго занята другой игрой.</source>
        <translation>Die Bestenliste „%1“ war zu lange von einem anderen Spiel belegt.</translation>
    </message>
    <message>
        <source>На месте таблицы рекордов «%1» чужая ссылка: по ней игра не пишет.</source>
        <translation>Wo die Bestenliste „%1“ hingehört, steht der Link eines anderen Benutzers: Über ihn schreibt das Spiel nicht.</translation>
    </message>
    <message>
        <source>Настройка Records/Table — не текст в UTF-8: «%1».</source>
        <translation>Die Einstellung Records/Table ist kein UTF-8-Text: „%1“.</translation>
    </message>
    <message>
        <source>Папки для таблицы рекордов «%1» из настройки Records/Table нет.</source>
        <translation>Den Ordner der Bestenliste „%1“ aus der Einstellung Records/Table gibt es nicht.</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» не удалось сохранить.</source>
        <translation>Die Bestenliste „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это папка).</source>
        <translation>„%1“ ist keine Bestenlisten-Datei (es ist ein Ordner).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это канал).</source>
        <translation>„%1“ ist keine Bestenlisten-Datei (es ist eine Pipe).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это сокет).</source>
        <translation>„%1“ ist keine Bestenlisten-Datei (es ist ein Socket).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это устройство).</source>
        <translation>„%1“ ist keine Bestenlisten-Datei (es ist ein Gerät).</translation>
    </message>
    <message>
        <source>На пути к таблице рекордов «%1» папка или ссылка другого пользователя: по ней игра не идёт.</source>
        <translation>Auf dem Weg zur Bestenliste „%1“ liegt ein Ordner oder Link eines anderen Benutzers: Über ihn geht das Spiel nicht.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» — файл другого пользователя, а не таблица класса: игра в него не пишет.</source>
        <translation>Die Bestenliste „%1“ ist eine Datei eines anderen Benutzers, nicht die der Klasse: Das Spiel schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>У таблицы рекордов «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.</source>
        <translation>Die Bestenliste „%1“ hat noch andere Namen (harte Links): Das Spiel schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>Путь к таблице класса «%1» идёт через ссылку не администратора: укажите в настройке Records/Table сам файл таблицы.</source>
        <translation>Der Weg zur Bestenliste der Klasse „%1“ führt über einen Link, den nicht der Administrator angelegt hat: Geben Sie in der Einstellung Records/Table die Datei selbst an.</translation>
    </message>
    <message>
        <source>Путь к таблице рекордов «%1» проходит больше восьми ссылок.</source>
        <translation>Der Weg zur Bestenliste „%1“ führt über mehr als acht Links.</translation>
    </message>
    <message>
        <source>Таблицы рекордов класса «%1» нет: попросите учителя её создать.</source>
        <translation>Die Bestenliste der Klasse „%1“ fehlt: Bitten Sie Ihre Lehrkraft, sie anzulegen.</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» тем временем изменила другая программа: результата в ней нет.</source>
        <translation>Ein anderes Programm hat die Bestenliste „%1“ inzwischen geändert: Das Ergebnis steht nicht darin.</translation>
    </message>
    <message>
        <source>В настройке Records/Table управляющий символ: «%1».</source>
        <translation>Die Einstellung Records/Table enthält ein Steuerzeichen: „%1“.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>zelmar: в масштабе %1 окно не помещается на экране, оно нарисовано в масштабе %2</source>
        <translation>zelmar: Bei Maßstab %1 passt das Fenster nicht auf den Bildschirm; es wird mit Maßstab %2 gezeichnet</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Новая строка %1, осталось одно место</source>
        <translation>Neue Reihe %1, noch ein Platz frei</translation>
    </message>
    <message>
        <source>Новая строка %1, занято %2 из %3</source>
        <translation>Neue Reihe %1, %2 von %3 belegt</translation>
    </message>
    <message>
        <source>%1 включён, введено %2</source>
        <translation>%1 an, eingegeben %2</translation>
    </message>
    <message>
        <source>%1 выключен, введено %2</source>
        <translation>%1 aus, eingegeben %2</translation>
    </message>
    <message>
        <source>Решено, плюс %1, счёт %2</source>
        <translation>Gelöst, plus %1, Punkte %2</translation>
    </message>
    <message>
        <source>, дальше %1</source>
        <translation>, als Nächstes %1</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Продолжение</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Игра окончена, счёт %1</source>
        <translation>Spiel vorbei, Punkte %1</translation>
    </message>
    <message>
        <source>%1 включён, лишний, минус %2, счёт %3</source>
        <translation>%1 an, zu viel, minus %2, Punkte %3</translation>
    </message>
    <message>
        <source>%1, осталось одно место</source>
        <translation>%1, noch ein Platz frei</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Игра окончена</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Строка %1: пусто</source>
        <translation>Reihe %1: leer</translation>
    </message>
    <message>
        <source>Строка %1: скрыта паузой</source>
        <translation>Reihe %1: von der Pause verdeckt</translation>
    </message>
    <message>
        <source>Строка %1: %2, биты %3, решена</source>
        <translation>Reihe %1: %2, Bits %3, gelöst</translation>
    </message>
    <message>
        <source>Строка %1: %2, биты %3, введено %4</source>
        <translation>Reihe %1: %2, Bits %3, eingegeben %4</translation>
    </message>
</context>
<context>
    <name>TEndGameForm</name>
    <message>
        <source>Играть ещё раз</source>
        <translation>Noch einmal spielen</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Игра окончена</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Ваш счёт</source>
        <translation>Ihre Punkte</translation>
    </message>
    <message>
        <source>Ваш результат</source>
        <translation>Ihre Punkte</translation>
    </message>
    <message>
        <source>Ваш результат: %1</source>
        <translation>Ihre Punkte: %1</translation>
    </message>
    <message>
        <source>Ваш результат: %1. Результат записан: %2-е место</source>
        <translation>Ihre Punkte: %1. Ergebnis gespeichert: Platz %2</translation>
    </message>
    <message>
        <source>Ваш результат: %1. Результат не записан</source>
        <translation>Ihre Punkte: %1. Ergebnis nicht gespeichert</translation>
    </message>
    <message>
        <source>Ваш результат: %1, в таблицу рекордов не вошёл</source>
        <translation>Ihre Punkte: %1, nicht in der Bestenliste</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Правила игры</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Задача игрока — представить число, записанное слева от цепочки битовых ячеек, в двоичном коде. Щелчком мыши можно менять состояние любого бита. Число, соответствущее набранному двоичному коду, показывается справа от битовой цепочки. Как только в какой-то цепочке будет набрано правильное двоичное представление, эта цепочка исчезает и начисляются баллы за правильно переведённое число.</source>
        <translation>Die Aufgabe ist, die Zahl links neben einer Reihe von Bitzellen im Binärcode darzustellen. Ein Mausklick ändert den Zustand eines beliebigen Bits. Rechts neben der Reihe steht die Zahl, die der bisher eingegebene Binärcode darstellt. Sobald eine Reihe die richtige Binärdarstellung ihrer Zahl zeigt, verschwindet sie, und für die richtig umgewandelte Zahl gibt es Punkte.</translation>
    </message>
    <message>
        <source>Рисунок к правилам игры</source>
        <translation>Bild zu den Spielregeln</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Tab — правила по строкам</source>
        <translation>Tab — die Regeln Zeile für Zeile</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Zelmar</source>
        <translation>Zelmar</translation>
    </message>
    <message>
        <source>Уровень: 0</source>
        <translation>Level: 0</translation>
    </message>
    <message>
        <source>Лучшие результаты</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Лучшие результаты (Ctrl+H)</source>
        <translation>Bestenliste (Strg+H)</translation>
    </message>
    <message>
        <source>Счёт: 0</source>
        <translation>Punkte: 0</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Правила игры (F1)</source>
        <translation>Spielregeln (F1)</translation>
    </message>
    <message>
        <source>Разряды: 2 в степени 7, 6, 5, 4, 3, 2, 1, 0</source>
        <translation>Stellen: 2 hoch 7, 6, 5, 4, 3, 2, 1, 0</translation>
    </message>
    <message>
        <source>Веса разрядов: 128, 64, 32, 16, 8, 4, 2, 1</source>
        <translation>Stellenwerte: 128, 64, 32, 16, 8, 4, 2, 1</translation>
    </message>
    <message>
        <source>© 2026, команда Zelmar</source>
        <translation>© 2026, das Zelmar-Team</translation>
    </message>
    <message>
        <source>Сайт автора</source>
        <translation>Website des Autors</translation>
    </message>
    <message>
        <source>http://zelmar.example</source>
        <translation>http://zelmar.example</translation>
    </message>
    <message>
        <source>. Версия %1</source>
        <translation>. Version %1</translation>
    </message>
    <message>
        <source> — тренировка</source>
        <translation> — Übung</translation>
    </message>
    <message>
        <source> — с уровня %1</source>
        <translation> — ab Level %1</translation>
    </message>
    <message>
        <source> — пауза</source>
        <translation> — Pause</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source> — трудные числа</source>
        <translation> — schwierige Zahlen</translation>
    </message>
</context>
<context>
    <name>TNameForm</name>
    <message>
        <source>Таблица рекордов</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>Введите ваше имя для таблицы рекордов:</source>
        <translation>Ihr Name für die Bestenliste:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ä, ö, ü, ß запишутся как ae, oe, ue, ss:</source>
        <translation>ä, ö, ü, ß werden zu ae, oe, ue, ss:</translation>
    </message>
</context>
<context>
    <name>TNewGameForm</name>
    <message>
        <source>Новая игра</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Вид игры:</source>
        <translation>Art des Spiels:</translation>
    </message>
    <message>
        <source>Игра на рекорд</source>
        <translation>Rekordspiel</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Начальный уровень:</source>
        <translation>Start-Level:</translation>
    </message>
    <message>
        <source>Игра на рекорд, начатая выше уровня 0, в таблицу рекордов не заносится.</source>
        <translation>Ein Rekordspiel, das über Level 0 beginnt, kommt nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>от %1 до %n единиц</source>
        <translation>
            <numerusform>%1 bis %n gesetztes Bit</numerusform>
            <numerusform>%1 bis %n gesetzte Bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n единиц</source>
        <translation>
            <numerusform>%n gesetztes Bit</numerusform>
            <numerusform>%n gesetzte Bits</numerusform>
        </translation>
    </message>
    <message>
        <source>каждую секунду</source>
        <translation>jede Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>каждые %n секунд</source>
        <translation>
            <numerusform>alle %n Sekunde</numerusform>
            <numerusform>alle %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>В каждом числе %1; новая строка приходит %2.</source>
        <translation>Jede Zahl hat %1; eine neue Reihe kommt %2.</translation>
    </message>
    <message>
        <source>Оформление:</source>
        <translation>Aussehen:</translation>
    </message>
    <message>
        <source>Обычное</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Для дальтоников</source>
        <translation>Für Farbenblinde</translation>
    </message>
    <message>
        <source>Высокий контраст</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Успехи…</source>
        <translation>Fortschritt …</translation>
    </message>
    <message>
        <source>Успехи (Ctrl+I)</source>
        <translation>Fortschritt (Strg+I)</translation>
    </message>
    <message>
        <source>Тренировка: чаще приходят числа, которые давались с трудом</source>
        <translation>Übung: Zahlen, die Ihnen schwerfielen, kommen öfter</translation>
    </message>
    <message>
        <source>Трудные числа</source>
        <translation>Schwierige Zahlen</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Щелчок или P — продолжить</source>
        <translation>Zum Weiterspielen klicken oder P drücken</translation>
    </message>
    <message>
        <source>Новая игра… (Ctrl+N)</source>
        <translation>Neues Spiel … (Strg+N)</translation>
    </message>
    <message>
        <source>1 … 8 — биты строки слева направо,  ↑ ↓ — выбор строки</source>
        <translation>1 … 8 — Bits der Reihe von links nach rechts,  ↑ ↓ — Reihe wählen</translation>
    </message>
    <message>
        <source>P — пауза,  Ctrl+N — новая игра</source>
        <translation>P — Pause,  Strg+N — neues Spiel</translation>
    </message>
    <message>
        <source>F1 — правила,  Ctrl+H — рекорды,  Ctrl+I — успехи,  Ctrl+Q — выход</source>
        <translation>F1 — Regeln,  Strg+H — Bestenliste,  Strg+I — Fortschritt,  Strg+Q — Beenden</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Успехи</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Счёт</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Время по единицам</source>
        <translation>Zeit nach Bits</translation>
    </message>
    <message>
        <source>Разряды</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Дольше всего</source>
        <translation>Am längsten</translation>
    </message>
    <message>
        <source>С ошибками</source>
        <translation>Mit Fehlern</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Verlauf löschen …</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>dd.MM.</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 ч %2 мин</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>На этой неделе: игр %1, время игры %2</source>
        <translation>Diese Woche: %1 Spiele, Spielzeit %2</translation>
    </message>
    <message>
        <source>Всего: игр %1, время игры %2</source>
        <translation>Insgesamt: %1 Spiele, Spielzeit %2</translation>
    </message>
    <message>
        <source>Лучший счёт в игре на рекорд: пока нет</source>
        <translation>Bester Punktestand im Rekordspiel: noch keiner</translation>
    </message>
    <message>
        <source>Лучший счёт в игре на рекорд: %1</source>
        <translation>Bester Punktestand im Rekordspiel: %1</translation>
    </message>
    <message>
        <source>Счёт каждой игры</source>
        <translation>Punkte jedes Spiels</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>На рекорд</source>
        <translation>Rekordspiel</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Лучший счёт: %1</source>
        <translation>Bester Punktestand: %1</translation>
    </message>
    <message>
        <source>Среднее время на строку по числу единиц</source>
        <translation>Durchschnittliche Zeit pro Reihe nach Zahl der gesetzten Bits</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Единиц: %1</source>
        <translation>Gesetzte Bits: %1</translation>
    </message>
    <message>
        <source>Ошибки по разрядам</source>
        <translation>Fehler nach Stellen</translation>
    </message>
    <message>
        <source>Разряд</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Поставлено ошибочно</source>
        <translation>Falsch gesetzt</translation>
    </message>
    <message>
        <source>%1 (2^%2)</source>
        <translation>%1 (2^%2)</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Среднее время</source>
        <translation>Durchschnittliche Zeit</translation>
    </message>
    <message>
        <source>Чаще всего с ошибкой</source>
        <translation>Am häufigsten falsch</translation>
    </message>
    <message>
        <source>Решено</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>С ошибкой</source>
        <translation>Mit Fehler</translation>
    </message>
    <message>
        <source>Очистить историю</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Удалить из истории все ваши игры? Графики начнутся заново; вернуть игры будет нельзя.</source>
        <translation>Alle Ihre Spiele aus dem Verlauf löschen? Die Diagramme beginnen von vorn; die Spiele lassen sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Оставить</source>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>TRecordForm</name>
    <message>
        <source>Ваш рекорд: 0</source>
        <translation>Ihr Bestwert: 0</translation>
    </message>
    <message>
        <source>Лучшие результаты:</source>
        <translation>Bestenliste:</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Десять лучших результатов: очки и имя</source>
        <translation>Die zehn besten Ergebnisse: Punkte und Name</translation>
    </message>
    <message>
        <source>Ваш рекорд: %1</source>
        <translation>Ihr Bestwert: %1</translation>
    </message>
    <message>
        <source>Лучшие результаты</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Ваш лучший счёт в этом запуске: %1</source>
        <translation>Ihr Bestwert in diesem Lauf: %1</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>Ход игры</source>
        <translation>Spielverlauf</translation>
    </message>
</context>
</TS>
