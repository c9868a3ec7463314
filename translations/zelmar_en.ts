<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ClassTable</name>
    <message>
        <source>файл настроек «%1» — не обычный файл, он пропущен</source>
        <translation>settings file &apos;%1&apos; is not a regular file; skipped</translation>
    </message>
    <message>
        <source>файл настроек «%1» больше 64 КиБ, он пропущен</source>
        <translation>settings file &apos;%1&apos; is over 64 KiB; skipped</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>неизвестный параметр «%1%2»</source>
        <translation>unknown option &apos;%1%2&apos;</translation>
    </message>
    <message>
        <source>у параметра «%1» нет значения</source>
        <translation>option &apos;%1&apos; needs a value</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>масштаб «%1» не число от 1 до 4</source>
        <translation>scale &apos;%1&apos; is not a number from 1 to 4</translation>
    </message>
    <message>
        <source>уровень «%1» не целое число от 0 до %2</source>
        <translation>level &apos;%1&apos; is not a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>Подробнее: zelmar --help</source>
        <translation>More: zelmar --help</translation>
    </message>
    <message>
        <source>оформление «%1» не standard, не colour-blind и не high-contrast</source>
        <translation>look &apos;%1&apos; is not standard, colour-blind or high-contrast</translation>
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
        <translation>Usage: zelmar [OPTION]...
A drill game: converting decimal numbers into binary.

  -h, --help      show this help and exit
      --version   show the version and exit
      --scale F   draw the game F times larger, F from 1 to 4 (for a projector)
      --practice  practice: a full board does not end the game; not recorded
      --level N   start at level N, from 0 to 26; a game started above level 0
                  is not recorded
      --look L    the look: standard, colour-blind (safe for colour-blind eyes)
                  or high-contrast (for low vision)
      --report    print the history of games as CSV and exit: the class&apos;s for
                  the teacher, a student&apos;s own for a student
      --new-table PATH
                  for a teacher: make an empty class record table PATH and
                  the class&apos;s game history beside it, and exit

With no option a record game starts at level 0.
Exit status: 0 success, 1 no access to the display, 2 wrong usage,
3 the game history could not be read or a class&apos;s file made.
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>zelmar: нет доступа к дисплею</source>
        <translation>zelmar: no access to the display</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Ошибка проверки диапазона</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>Целочисленное переполнение</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Сбой в %1</source>
        <translation>Fault in %1</translation>
    </message>
    <message>
        <source>Игра ещё занята прежней работой с таблицей</source>
        <translation>The game is still busy with the record table</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>История игр не записана</source>
        <translation>Game history not saved</translation>
    </message>
    <message>
        <source>История игр не очищена</source>
        <translation>Game history not cleared</translation>
    </message>
    <message>
        <source>Историю игр «%1» не удалось прочитать.</source>
        <translation>The game history “%1” could not be read.</translation>
    </message>
    <message>
        <source>В историю игр «%1» нельзя записывать.</source>
        <translation>The game history “%1” cannot be written to.</translation>
    </message>
    <message>
        <source>Для истории игр «%1» не хватило места на диске.</source>
        <translation>There was no room on the disk for the game history “%1”.</translation>
    </message>
    <message>
        <source>Истории игр негде храниться: у пользователя нет домашней папки.</source>
        <translation>The game history has nowhere to live: the user has no home folder.</translation>
    </message>
    <message>
        <source>Папки для истории игр «%1» нет.</source>
        <translation>The folder of the game history “%1” does not exist.</translation>
    </message>
    <message>
        <source>История игр «%1» слишком долго занята другой игрой.</source>
        <translation>Another game held the game history “%1” for too long.</translation>
    </message>
    <message>
        <source>На месте истории игр «%1» чужая ссылка: по ней игра не пишет.</source>
        <translation>“%1”, where the game history belongs, is another user’s link: the game does not write through it.</translation>
    </message>
    <message>
        <source>Историю игр «%1» не удалось записать.</source>
        <translation>The game history “%1” could not be saved.</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это папка).</source>
        <translation>“%1” is not a game history file (a folder).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это канал).</source>
        <translation>“%1” is not a game history file (a pipe).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это сокет).</source>
        <translation>“%1” is not a game history file (a socket).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это устройство).</source>
        <translation>“%1” is not a game history file (a device).</translation>
    </message>
    <message>
        <source>На пути к истории игр «%1» папка или ссылка другого пользователя: по ней игра не идёт.</source>
        <translation>On the way to the game history “%1” is another user’s folder or link: the game does not pass it.</translation>
    </message>
    <message>
        <source>История игр «%1» — файл другого пользователя: игра в него не пишет.</source>
        <translation>The game history “%1” is another user’s file: the game does not write to it.</translation>
    </message>
    <message>
        <source>У истории игр «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.</source>
        <translation>The game history “%1” has other names too (hard links): the game does not write to it.</translation>
    </message>
    <message>
        <source>Путь к истории игр класса «%1» идёт через ссылку не администратора.</source>
        <translation>The path of the class’s game history “%1” passes a link the administrator does not own.</translation>
    </message>
    <message>
        <source>Путь к истории игр «%1» проходит больше восьми ссылок.</source>
        <translation>The path of the game history “%1” passes more than eight links.</translation>
    </message>
    <message>
        <source>Истории игр класса «%1» нет: попросите учителя её создать.</source>
        <translation>The class’s game history “%1” is missing: ask your teacher to make it.</translation>
    </message>
</context>
<context>
    <name>NewTable</name>
    <message>
        <source>Таблица рекордов класса «%1» создана: права %2, группа %3.</source>
        <translation>The class’s record table “%1” is made: mode %2, group %3.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» уже есть: она оставлена как есть.</source>
        <translation>The record table “%1” is there already: it is left as it is.</translation>
    </message>
    <message>
        <source>История игр класса «%1» создана: права %2, группа %3.</source>
        <translation>The class’s game history “%1” is made: mode %2, group %3.</translation>
    </message>
    <message>
        <source>История игр класса «%1» уже есть: она оставлена как есть.</source>
        <translation>The class’s game history “%1” is there already: it is left as it is.</translation>
    </message>
</context>
<context>
    <name>NotKept</name>
    <message>
        <source>Результат не сохранён</source>
        <translation>Result not saved</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» не удалось прочитать.</source>
        <translation>The record table “%1” could not be read.</translation>
    </message>
    <message>
        <source>В таблицу рекордов «%1» нельзя записывать.</source>
        <translation>The record table “%1” cannot be written to.</translation>
    </message>
    <message>
        <source>Для таблицы рекордов «%1» не хватило места на диске.</source>
        <translation>There was no room on the disk for the record table “%1”.</translation>
    </message>
    <message>
        <source>Таблице рекордов негде храниться: у пользователя нет домашней папки.</source>
        <translation>The record table has nowhere to be kept: the user has no home folder.</translation>
    </message>
    <message>
        <source>Путь к таблице рекордов «%1» в настройке Records/Table не начинается от корня.</source>
        <translation>The path of the record table “%1” in the setting Records/Table does not start at the root.</translation>
    </message>
    <message>
        <source>Папки для таблицы рекордов «%1» нет.</source>
        <translation>The folder of the record table “%1” does not exist.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» слишком долго занята другой игрой.</source>
        <translation>Another game has held the record table “%1” for too long.</translation>
    </message>
    <message>
        <source>На месте таблицы рекордов «%1» чужая ссылка: по ней игра не пишет.</source>
        <translation>“%1”, where the record table belongs, is another user’s link: the game does not write through it.</translation>
    </message>
    <message>
        <source>Настройка Records/Table — не текст в UTF-8: «%1».</source>
        <translation>The setting Records/Table is not UTF-8 text: “%1”.</translation>
    </message>
    <message>
        <source>Папки для таблицы рекордов «%1» из настройки Records/Table нет.</source>
        <translation>The folder of the record table “%1” named in the setting Records/Table does not exist.</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» не удалось сохранить.</source>
        <translation>The record table “%1” could not be saved.</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это папка).</source>
        <translation>“%1” is not a record table file (a folder).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это канал).</source>
        <translation>“%1” is not a record table file (a pipe).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это сокет).</source>
        <translation>“%1” is not a record table file (a socket).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это устройство).</source>
        <translation>“%1” is not a record table file (a device).</translation>
    </message>
    <message>
        <source>На пути к таблице рекордов «%1» папка или ссылка другого пользователя: по ней игра не идёт.</source>
        <translation>On the way to the record table “%1” is another user’s folder or link: the game does not pass it.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» — файл другого пользователя, а не таблица класса: игра в него не пишет.</source>
        <translation>The record table “%1” is another user’s file, not the class’s table: the game does not write to it.</translation>
    </message>
    <message>
        <source>У таблицы рекордов «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.</source>
        <translation>The record table “%1” has other names too (hard links): the game does not write to it.</translation>
    </message>
    <message>
        <source>Путь к таблице класса «%1» идёт через ссылку не администратора: укажите в настройке Records/Table сам файл таблицы.</source>
        <translation>The path of the class table “%1” passes a link that root does not own: name the table file itself in the setting Records/Table.</translation>
    </message>
    <message>
        <source>Путь к таблице рекордов «%1» проходит больше восьми ссылок.</source>
        <translation>The path of the record table “%1” passes more than eight links.</translation>
    </message>
    <message>
        <source>Таблицы рекордов класса «%1» нет: попросите учителя её создать.</source>
        <translation>The class’s record table “%1” is missing: ask your teacher to make it.</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» тем временем изменила другая программа: результата в ней нет.</source>
        <translation>Another program changed the record table “%1” meanwhile: the result is not in it.</translation>
    </message>
    <message>
        <source>В настройке Records/Table управляющий символ: «%1».</source>
        <translation>The setting Records/Table holds a control character: “%1”.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>zelmar: в масштабе %1 окно не помещается на экране, оно нарисовано в масштабе %2</source>
        <translation>zelmar: at scale %1 the window does not fit the screen; it is drawn at scale %2</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Новая строка %1, осталось одно место</source>
        <translation>New row %1, one place left</translation>
    </message>
    <message>
        <source>Новая строка %1, занято %2 из %3</source>
        <translation>New row %1, %2 of %3 taken</translation>
    </message>
    <message>
        <source>%1 включён, введено %2</source>
        <translation>%1 on, entered %2</translation>
    </message>
    <message>
        <source>%1 выключен, введено %2</source>
        <translation>%1 off, entered %2</translation>
    </message>
    <message>
        <source>Решено, плюс %1, счёт %2</source>
        <translation>Solved, plus %1, score %2</translation>
    </message>
    <message>
        <source>, дальше %1</source>
        <translation>, next %1</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Продолжение</source>
        <translation>Resumed</translation>
    </message>
    <message>
        <source>Игра окончена, счёт %1</source>
        <translation>Game over, score %1</translation>
    </message>
    <message>
        <source>%1 включён, лишний, минус %2, счёт %3</source>
        <translation>%1 on, not in the number, minus %2, score %3</translation>
    </message>
    <message>
        <source>%1, осталось одно место</source>
        <translation>%1, one place left</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Игра окончена</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Строка %1: пусто</source>
        <translation>Row %1: empty</translation>
    </message>
    <message>
        <source>Строка %1: скрыта паузой</source>
        <translation>Row %1: hidden by the pause</translation>
    </message>
    <message>
        <source>Строка %1: %2, биты %3, решена</source>
        <translation>Row %1: %2, bits %3, solved</translation>
    </message>
    <message>
        <source>Строка %1: %2, биты %3, введено %4</source>
        <translation>Row %1: %2, bits %3, entered %4</translation>
    </message>
</context>
<context>
    <name>TEndGameForm</name>
    <message>
        <source>Играть ещё раз</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Игра окончена</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Ваш счёт</source>
        <translation>Your score</translation>
    </message>
    <message>
        <source>Ваш результат</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Ваш результат: %1</source>
        <translation>Your result: %1</translation>
    </message>
    <message>
        <source>Ваш результат: %1. Результат записан: %2-е место</source>
        <translation>Your result: %1. Result saved: place %2</translation>
    </message>
    <message>
        <source>Ваш результат: %1. Результат не записан</source>
        <translation>Your result: %1. Result not saved</translation>
    </message>
    <message>
        <source>Ваш результат: %1, в таблицу рекордов не вошёл</source>
        <translation>Your result: %1, not in the record table</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Задача игрока — представить число, записанное слева от цепочки битовых ячеек, в двоичном коде. Щелчком мыши можно менять состояние любого бита. Число, соответствущее набранному двоичному коду, показывается справа от битовой цепочки. Как только в какой-то цепочке будет набрано правильное двоичное представление, эта цепочка исчезает и начисляются баллы за правильно переведённое число.</source>
        <translation>The player’s task is to write the number shown to the left of a row of bit cells in binary. A click of the mouse changes the state of any bit. The number that the bits entered so far stand for is shown to the right of the row. As soon as a row holds the right binary form of its number, the row disappears and points are scored for the number converted correctly.</translation>
    </message>
    <message>
        <source>Рисунок к правилам игры</source>
        <translation>Picture for the rules of the game</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Keys:</translation>
    </message>
    <message>
        <source>Tab — правила по строкам</source>
        <translation>Tab — the rules line by line</translation>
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
        <translation>Best results</translation>
    </message>
    <message>
        <source>Лучшие результаты (Ctrl+H)</source>
        <translation>Best results (Ctrl+H)</translation>
    </message>
    <message>
        <source>Счёт: 0</source>
        <translation>Score: 0</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Правила игры (F1)</source>
        <translation>Rules of the game (F1)</translation>
    </message>
    <message>
        <source>Разряды: 2 в степени 7, 6, 5, 4, 3, 2, 1, 0</source>
        <translation>Places: 2 to the power of 7, 6, 5, 4, 3, 2, 1, 0</translation>
    </message>
    <message>
        <source>Веса разрядов: 128, 64, 32, 16, 8, 4, 2, 1</source>
        <translation>Place values: 128, 64, 32, 16, 8, 4, 2, 1</translation>
    </message>
    <message>
        <source>© 2026, команда Zelmar</source>
        <translation>© 2026, the Zelmar team</translation>
    </message>
    <message>
        <source>Сайт автора</source>
        <translation>Author’s website</translation>
    </message>
    <message>
        <source>http://zelmar.example</source>
        <translation>http://zelmar.example</translation>
    </message>
    <message>
        <source> — тренировка</source>
        <translation> — practice</translation>
    </message>
    <message>
        <source> — с уровня %1</source>
        <translation> — from level %1</translation>
    </message>
    <message>
        <source> — пауза</source>
        <translation> — paused</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>. Версия %1</source>
        <translation>. Version %1</translation>
    </message>
    <message>
        <source> — трудные числа</source>
        <translation> — hard numbers</translation>
    </message>
</context>
<context>
    <name>TNameForm</name>
    <message>
        <source>Таблица рекордов</source>
        <translation>Record table</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>no name</translation>
    </message>
    <message>
        <source>Введите ваше имя для таблицы рекордов:</source>
        <translation>Enter your name for the record table:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ä, ö, ü, ß запишутся как ae, oe, ue, ss:</source>
        <translation>ä, ö, ü, ß are kept as ae, oe, ue, ss:</translation>
    </message>
</context>
<context>
    <name>TNewGameForm</name>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Вид игры:</source>
        <translation>Kind of game:</translation>
    </message>
    <message>
        <source>Игра на рекорд</source>
        <translation>Record game</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Начальный уровень:</source>
        <translation>Start level:</translation>
    </message>
    <message>
        <source>Игра на рекорд, начатая выше уровня 0, в таблицу рекордов не заносится.</source>
        <translation>A record game started above level 0 is not recorded.</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n единиц</source>
        <translation>
            <numerusform>%n bit set</numerusform>
            <numerusform>%n bits set</numerusform>
        </translation>
    </message>
    <message>
        <source>каждую секунду</source>
        <translation>every second</translation>
    </message>
    <message numerus="yes">
        <source>каждые %n секунд</source>
        <translation>
            <numerusform>every %n second</numerusform>
            <numerusform>every %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>В каждом числе %1; новая строка приходит %2.</source>
        <translation>Each number has %1; a new row comes %2.</translation>
    </message>
    <message>
        <source>Оформление:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Обычное</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Для дальтоников</source>
        <translation>Safe for colour-blind eyes</translation>
    </message>
    <message>
        <source>Высокий контраст</source>
        <translation>High contrast</translation>
    </message>
    <message numerus="yes">
        <source>от %1 до %n единиц</source>
        <translation>
            <numerusform>%1 to %n bit set</numerusform>
            <numerusform>%1 to %n bits set</numerusform>
        </translation>
    </message>
    <message>
        <source>Успехи…</source>
        <translation>Progress…</translation>
    </message>
    <message>
        <source>Успехи (Ctrl+I)</source>
        <translation>Progress (Ctrl+I)</translation>
    </message>
    <message>
        <source>Тренировка: чаще приходят числа, которые давались с трудом</source>
        <translation>Practice: the numbers you found hard come more often</translation>
    </message>
    <message>
        <source>Трудные числа</source>
        <translation>Hard numbers</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Новая игра… (Ctrl+N)</source>
        <translation>New game… (Ctrl+N)</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Щелчок или P — продолжить</source>
        <translation>Click or press P to continue</translation>
    </message>
    <message>
        <source>1 … 8 — биты строки слева направо,  ↑ ↓ — выбор строки</source>
        <translation>1 … 8 — the row’s bits from left to right,  ↑ ↓ — choose a row</translation>
    </message>
    <message>
        <source>P — пауза,  Ctrl+N — новая игра</source>
        <translation>P — pause,  Ctrl+N — new game</translation>
    </message>
    <message>
        <source>F1 — правила,  Ctrl+H — рекорды,  Ctrl+I — успехи,  Ctrl+Q — выход</source>
        <translation>F1 — rules,  Ctrl+H — records,  Ctrl+I — progress,  Ctrl+Q — quit</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Успехи</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Счёт</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Время по единицам</source>
        <translation>Time by ones</translation>
    </message>
    <message>
        <source>Разряды</source>
        <translation>Place values</translation>
    </message>
    <message>
        <source>Дольше всего</source>
        <translation>Slowest</translation>
    </message>
    <message>
        <source>С ошибками</source>
        <translation>With mistakes</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Clear history…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>MM-dd</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 ч %2 мин</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>На этой неделе: игр %1, время игры %2</source>
        <translation>This week: games %1, time played %2</translation>
    </message>
    <message>
        <source>Всего: игр %1, время игры %2</source>
        <translation>In all: games %1, time played %2</translation>
    </message>
    <message>
        <source>Лучший счёт в игре на рекорд: %1</source>
        <translation>Best score in a record game: %1</translation>
    </message>
    <message>
        <source>Счёт каждой игры</source>
        <translation>Score of each game</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>На рекорд</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Лучший счёт: %1</source>
        <translation>Best score: %1</translation>
    </message>
    <message>
        <source>Среднее время на строку по числу единиц</source>
        <translation>Mean time per row by its number of ones</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>Games</translation>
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
        <translation>Ones: %1</translation>
    </message>
    <message>
        <source>Ошибки по разрядам</source>
        <translation>Mistakes by place value</translation>
    </message>
    <message>
        <source>Разряд</source>
        <translation>Place value</translation>
    </message>
    <message>
        <source>Поставлено ошибочно</source>
        <translation>Set wrongly</translation>
    </message>
    <message>
        <source>%1 (2^%2)</source>
        <translation>%1 (2^%2)</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Среднее время</source>
        <translation>Mean time</translation>
    </message>
    <message>
        <source>Чаще всего с ошибкой</source>
        <translation>Most often with a mistake</translation>
    </message>
    <message>
        <source>Решено</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>С ошибкой</source>
        <translation>With a mistake</translation>
    </message>
    <message>
        <source>Очистить историю</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Удалить из истории все ваши игры? Графики начнутся заново; вернуть игры будет нельзя.</source>
        <translation>Remove all your games from the history? The charts start afresh; the games cannot be brought back.</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Оставить</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Лучший счёт в игре на рекорд: пока нет</source>
        <translation>Best score in a record game: none yet</translation>
    </message>
</context>
<context>
    <name>TRecordForm</name>
    <message>
        <source>Ваш рекорд: 0</source>
        <translation>Your best: 0</translation>
    </message>
    <message>
        <source>Лучшие результаты:</source>
        <translation>Best results:</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>Record table</translation>
    </message>
    <message>
        <source>Десять лучших результатов: очки и имя</source>
        <translation>The ten best results: points and name</translation>
    </message>
    <message>
        <source>Ваш рекорд: %1</source>
        <translation>Your best: %1</translation>
    </message>
    <message>
        <source>Лучшие результаты</source>
        <translation>Best results</translation>
    </message>
    <message>
        <source>Ваш лучший счёт в этом запуске: %1</source>
        <translation>Your best score in this run: %1</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>Ход игры</source>
        <translation>Game progress</translation>
    </message>
</context>
</TS>
