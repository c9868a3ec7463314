<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>ClassTable</name>
    <message>
        <source>файл настроек «%1» — не обычный файл, он пропущен</source>
        <translation>файл налаштувань «%1» — не звичайний файл, його пропущено</translation>
    </message>
    <message>
        <source>файл настроек «%1» больше 64 КиБ, он пропущен</source>
        <translation>файл налаштувань «%1» більший за 64 КіБ, його пропущено</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>неизвестный параметр «%1%2»</source>
        <translation>невідомий параметр «%1%2»</translation>
    </message>
    <message>
        <source>у параметра «%1» нет значения</source>
        <translation>параметр «%1» потребує значення</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>зайвий аргумент «%1»</translation>
    </message>
    <message>
        <source>масштаб «%1» не число от 1 до 4</source>
        <translation>масштаб «%1» не число від 1 до 4</translation>
    </message>
    <message>
        <source>уровень «%1» не целое число от 0 до %2</source>
        <translation>рівень «%1» не ціле число від 0 до %2</translation>
    </message>
    <message>
        <source>Подробнее: zelmar --help</source>
        <translation>Докладніше: zelmar --help</translation>
    </message>
    <message>
        <source>оформление «%1» не standard, не colour-blind и не high-contrast</source>
        <translation>оформлення «%1» — не standard, не colour-blind і не high-contrast</translation>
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
        <translation>Використання: zelmar [ПАРАМЕТР]...
Гра-тренажер: переведення десяткових чисел у двійкові.

  -h, --help      показати цю довідку й вийти
      --version   показати версію й вийти
      --scale F   малювати гру в F разів більшою, F від 1 до 4 (для проєктора)
      --practice  тренування: повне поле не закінчує гру, у рекорди не йде
      --level N   почати з рівня N, від 0 до 26; гра, почата вище рівня 0,
                  у рекорди не йде
      --look L    оформлення: standard (звичайне), colour-blind (для
                  дальтоніків) або high-contrast (висока контрастність
                  для слабкого зору)
      --report    вивести історію ігор у форматі CSV і вийти: учителеві —
                  історію класу, учневі — його власну
      --new-table PATH
                  учителеві: створити порожню таблицю рекордів класу PATH
                  та історію ігор класу поруч із нею, і вийти

Без параметрів починається гра на рекорд з рівня 0.
Коди виходу: 0 — успіх, 1 — немає доступу до дисплея, 2 — неправильний виклик,
3 — не вдалося прочитати історію ігор або створити файли класу.
</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>zelmar: нет доступа к дисплею</source>
        <translation>zelmar: немає доступу до дисплея</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Ошибка проверки диапазона</source>
        <translation>Помилка перевірки діапазону</translation>
    </message>
    <message>
        <source>Целочисленное переполнение</source>
        <translation>Цілочисельне переповнення</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Сбой в %1</source>
        <translation>Збій у %1</translation>
    </message>
    <message>
        <source>Игра ещё занята прежней работой с таблицей</source>
        <translation>Гра ще зайнята попередньою роботою з таблицею</translation>
    </message>
</context>
<context>
    <name>HistoryTrouble</name>
    <message>
        <source>История игр не записана</source>
        <translation>Історію ігор не записано</translation>
    </message>
    <message>
        <source>История игр не очищена</source>
        <translation>Історію ігор не очищено</translation>
    </message>
    <message>
        <source>Историю игр «%1» не удалось прочитать.</source>
        <translation>Історію ігор «%1» не вдалося прочитати.</translation>
    </message>
    <message>
        <source>В историю игр «%1» нельзя записывать.</source>
        <translation>До історії ігор «%1» не можна записувати.</translation>
    </message>
    <message>
        <source>Для истории игр «%1» не хватило места на диске.</source>
        <translation>Для історії ігор «%1» забракло місця на диску.</translation>
    </message>
    <message>
        <source>Истории игр негде храниться: у пользователя нет домашней папки.</source>
        <translation>Історії ігор ніде зберігатися: у користувача немає домашньої теки.</translation>
    </message>
    <message>
        <source>Папки для истории игр «%1» нет.</source>
        <translation>Теки для історії ігор «%1» немає.</translation>
    </message>
    <message>
        <source>История игр «%1» слишком долго занята другой игрой.</source>
        <translation>Історію ігор «%1» надто довго займає інша гра.</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это папка).</source>
        <translation>«%1» — не файл історії ігор (це тека).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это канал).</source>
        <translation>«%1» — не файл історії ігор (це канал).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это сокет).</source>
        <translation>«%1» — не файл історії ігор (це сокет).</translation>
    </message>
    <message>
        <source>«%1» — не файл истории игр (это устройство).</source>
        <translation>«%1» — не файл історії ігор (це пристрій).</translation>
    </message>
    <message>
        <source>На месте истории игр «%1» чужая ссылка: по ней игра не пишет.</source>
        <translation>На місці історії ігор «%1» чуже посилання: через нього гра не пише.</translation>
    </message>
    <message>
        <source>На пути к истории игр «%1» папка или ссылка другого пользователя: по ней игра не идёт.</source>
        <translation>На шляху до історії ігор «%1» тека або посилання іншого користувача: через них гра не йде.</translation>
    </message>
    <message>
        <source>История игр «%1» — файл другого пользователя: игра в него не пишет.</source>
        <translation>Історія ігор «%1» — файл іншого користувача: гра в нього не пише.</translation>
    </message>
    <message>
        <source>У истории игр «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.</source>
        <translation>Історія ігор «%1» має й інші імена (жорсткі посилання): гра в неї не пише.</translation>
    </message>
    <message>
        <source>Путь к истории игр класса «%1» идёт через ссылку не администратора.</source>
        <translation>Шлях до історії ігор класу «%1» проходить через посилання, яке створив не адміністратор.</translation>
    </message>
    <message>
        <source>Путь к истории игр «%1» проходит больше восьми ссылок.</source>
        <translation>Шлях до історії ігор «%1» проходить більше ніж вісім посилань.</translation>
    </message>
    <message>
        <source>Истории игр класса «%1» нет: попросите учителя её создать.</source>
        <translation>Історії ігор класу «%1» немає: попросіть учителя її створити.</translation>
    </message>
    <message>
        <source>Историю игр «%1» не удалось записать.</source>
        <translation>Історію ігор «%1» не вдалося записати.</translation>
    </message>
</context>
<context>
    <name>NewTable</name>
    <message>
        <source>Таблица рекордов класса «%1» создана: права %2, группа %3.</source>
        <translation>Таблицю рекордів класу «%1» створено: права %2, група %3.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» уже есть: она оставлена как есть.</source>
        <translation>Таблиця рекордів «%1» уже існує: її залишено без змін.</translation>
    </message>
    <message>
        <source>История игр класса «%1» создана: права %2, группа %3.</source>
        <translation>Історію ігор класу «%1» створено: права %2, група %3.</translation>
    </message>
    <message>
        <source>История игр класса «%1» уже есть: она оставлена как есть.</source>
        <translation>Історія ігор класу «%1» уже існує: її залишено без змін.</translation>
    </message>
</context>
<context>
    <name>NotKept</name>
    <message>
        <source>Результат не сохранён</source>
        <translation>Результат не збережено</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» не удалось прочитать.</source>
        <translation>Таблицю рекордів «%1» не вдалося прочитати.</translation>
    </message>
    <message>
        <source>В таблицу рекордов «%1» нельзя записывать.</source>
        <translation>До таблиці рекордів «%1» не можна записувати.</translation>
    </message>
    <message>
        <source>Для таблицы рекордов «%1» не хватило места на диске.</source>
        <translation>Для таблиці рекордів «%1» забракло місця на диску.</translation>
    </message>
    <message>
        <source>Таблице рекордов негде храниться: у пользователя нет домашней папки.</source>
        <translation>Таблиці рекордів ніде зберігатися: у користувача немає домашньої теки.</translation>
    </message>
    <message>
        <source>Путь к таблице рекордов «%1» в настройке Records/Table не начинается от корня.</source>
        <translation>Шлях до таблиці рекордів «%1» у налаштуванні Records/Table не починається від кореня.</translation>
    </message>
    <message>
        <source>Папки для таблицы рекордов «%1» нет.</source>
        <translation>Теки для таблиці рекордів «%1» немає.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» слишком долго занята другой игрой.</source>
        <translation>Таблицю рекордів «%1» надто довго займає інша гра.</translation>
    </message>
    <message>
        <source>На месте таблицы рекордов «%1» чужая ссылка: по ней игра не пишет.</source>
        <translation>На місці таблиці рекордів «%1» чуже посилання: через нього гра не пише.</translation>
    </message>
    <message>
        <source>Настройка Records/Table — не текст в UTF-8: «%1».</source>
        <translation>Налаштування Records/Table — не текст у UTF-8: «%1».</translation>
    </message>
    <message>
        <source>Папки для таблицы рекордов «%1» из настройки Records/Table нет.</source>
        <translation>Теки для таблиці рекордів «%1» з налаштування Records/Table немає.</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» не удалось сохранить.</source>
        <translation>Таблицю рекордів «%1» не вдалося зберегти.</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это папка).</source>
        <translation>«%1» — не файл таблиці рекордів (це тека).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это канал).</source>
        <translation>«%1» — не файл таблиці рекордів (це канал).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это сокет).</source>
        <translation>«%1» — не файл таблиці рекордів (це сокет).</translation>
    </message>
    <message>
        <source>«%1» — не файл таблицы рекордов (это устройство).</source>
        <translation>«%1» — не файл таблиці рекордів (це пристрій).</translation>
    </message>
    <message>
        <source>На пути к таблице рекордов «%1» папка или ссылка другого пользователя: по ней игра не идёт.</source>
        <translation>На шляху до таблиці рекордів «%1» тека або посилання іншого користувача: через них гра не йде.</translation>
    </message>
    <message>
        <source>Таблица рекордов «%1» — файл другого пользователя, а не таблица класса: игра в него не пишет.</source>
        <translation>Таблиця рекордів «%1» — файл іншого користувача, а не таблиця класу: гра в нього не пише.</translation>
    </message>
    <message>
        <source>У таблицы рекордов «%1» есть и другие имена (жёсткие ссылки): игра в неё не пишет.</source>
        <translation>Таблиця рекордів «%1» має й інші імена (жорсткі посилання): гра в неї не пише.</translation>
    </message>
    <message>
        <source>Путь к таблице класса «%1» идёт через ссылку не администратора: укажите в настройке Records/Table сам файл таблицы.</source>
        <translation>Шлях до таблиці класу «%1» проходить через посилання, яке створив не адміністратор: укажіть у налаштуванні Records/Table сам файл таблиці.</translation>
    </message>
    <message>
        <source>Путь к таблице рекордов «%1» проходит больше восьми ссылок.</source>
        <translation>Шлях до таблиці рекордів «%1» проходить більше ніж вісім посилань.</translation>
    </message>
    <message>
        <source>Таблицы рекордов класса «%1» нет: попросите учителя её создать.</source>
        <translation>Таблиці рекордів класу «%1» немає: попросіть учителя її створити.</translation>
    </message>
    <message>
        <source>Таблицу рекордов «%1» тем временем изменила другая программа: результата в ней нет.</source>
        <translation>Таблицю рекордів «%1» тим часом змінила інша програма: результату в ній немає.</translation>
    </message>
    <message>
        <source>В настройке Records/Table управляющий символ: «%1».</source>
        <translation>У налаштуванні Records/Table керівний символ: «%1».</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>zelmar: в масштабе %1 окно не помещается на экране, оно нарисовано в масштабе %2</source>
        <translation>zelmar: у масштабі %1 вікно не вміщується на екрані, його намальовано в масштабі %2</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Новая строка %1, осталось одно место</source>
        <translation>Новий рядок %1, лишилося одне місце</translation>
    </message>
    <message>
        <source>Новая строка %1, занято %2 из %3</source>
        <translation>Новий рядок %1, зайнято %2 з %3</translation>
    </message>
    <message>
        <source>%1 включён, введено %2</source>
        <translation>%1 увімкнено, введено %2</translation>
    </message>
    <message>
        <source>%1 выключен, введено %2</source>
        <translation>%1 вимкнено, введено %2</translation>
    </message>
    <message>
        <source>Решено, плюс %1, счёт %2</source>
        <translation>Розв’язано, плюс %1, рахунок %2</translation>
    </message>
    <message>
        <source>, дальше %1</source>
        <translation>, далі %1</translation>
    </message>
    <message>
        <source>Уровень %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Продолжение</source>
        <translation>Продовження</translation>
    </message>
    <message>
        <source>Игра окончена, счёт %1</source>
        <translation>Гру закінчено, рахунок %1</translation>
    </message>
    <message>
        <source>%1 включён, лишний, минус %2, счёт %3</source>
        <translation>%1 увімкнено, зайвий, мінус %2, рахунок %3</translation>
    </message>
    <message>
        <source>%1, осталось одно место</source>
        <translation>%1, лишилося одне місце</translation>
    </message>
</context>
<context>
    <name>TBoardAccessible</name>
    <message>
        <source>Игра окончена</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Строка %1: пусто</source>
        <translation>Рядок %1: порожньо</translation>
    </message>
    <message>
        <source>Строка %1: скрыта паузой</source>
        <translation>Рядок %1: приховано паузою</translation>
    </message>
    <message>
        <source>Строка %1: %2, биты %3, решена</source>
        <translation>Рядок %1: %2, біти %3, розв’язано</translation>
    </message>
    <message>
        <source>Строка %1: %2, биты %3, введено %4</source>
        <translation>Рядок %1: %2, біти %3, введено %4</translation>
    </message>
</context>
<context>
    <name>TEndGameForm</name>
    <message>
        <source>Играть ещё раз</source>
        <translation>Грати ще раз</translation>
    </message>
    <message>
        <source>Закончить игру</source>
        <translation>Завершити гру</translation>
    </message>
    <message>
        <source>Игра окончена</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>Ваш счёт</source>
        <translation>Ваш рахунок</translation>
    </message>
    <message>
        <source>Ваш результат</source>
        <translation>Ваш рахунок</translation>
    </message>
    <message>
        <source>Ваш результат: %1</source>
        <translation>Ваш рахунок: %1</translation>
    </message>
    <message>
        <source>Ваш результат: %1. Результат записан: %2-е место</source>
        <translation>Ваш рахунок: %1. Результат записано: %2-е місце</translation>
    </message>
    <message>
        <source>Ваш результат: %1. Результат не записан</source>
        <translation>Ваш рахунок: %1. Результат не записано</translation>
    </message>
    <message>
        <source>Ваш результат: %1, в таблицу рекордов не вошёл</source>
        <translation>Ваш рахунок: %1, до таблиці рекордів не потрапив</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Правила игры</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Задача игрока — представить число, записанное слева от цепочки битовых ячеек, в двоичном коде. Щелчком мыши можно менять состояние любого бита. Число, соответствущее набранному двоичному коду, показывается справа от битовой цепочки. Как только в какой-то цепочке будет набрано правильное двоичное представление, эта цепочка исчезает и начисляются баллы за правильно переведённое число.</source>
        <translation>Завдання гравця — записати в двійковому коді число, що стоїть ліворуч від рядка бітових комірок. Клацанням миші можна змінити стан будь-якого біта. Число, що відповідає набраному двійковому коду, показано праворуч від рядка. Щойно в якомусь рядку буде набрано правильне двійкове подання, цей рядок зникає і нараховуються бали за правильно переведене число.</translation>
    </message>
    <message>
        <source>Рисунок к правилам игры</source>
        <translation>Малюнок до правил гри</translation>
    </message>
    <message>
        <source>Клавиши:</source>
        <translation>Клавіші:</translation>
    </message>
    <message>
        <source>Tab — правила по строкам</source>
        <translation>Tab — правила по рядках</translation>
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
        <translation>Рівень: 0</translation>
    </message>
    <message>
        <source>Лучшие результаты</source>
        <translation>Найкращі результати</translation>
    </message>
    <message>
        <source>Лучшие результаты (Ctrl+H)</source>
        <translation>Найкращі результати (Ctrl+H)</translation>
    </message>
    <message>
        <source>Счёт: 0</source>
        <translation>Рахунок: 0</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Правила игры (F1)</source>
        <translation>Правила гри (F1)</translation>
    </message>
    <message>
        <source>Разряды: 2 в степени 7, 6, 5, 4, 3, 2, 1, 0</source>
        <translation>Розряди: 2 у степені 7, 6, 5, 4, 3, 2, 1, 0</translation>
    </message>
    <message>
        <source>Веса разрядов: 128, 64, 32, 16, 8, 4, 2, 1</source>
        <translation>Ваги розрядів: 128, 64, 32, 16, 8, 4, 2, 1</translation>
    </message>
    <message>
        <source>© 2026, команда Zelmar</source>
        <translation>© 2026, розробники Zelmar</translation>
    </message>
    <message>
        <source>Сайт автора</source>
        <translation>Вебсайт автора</translation>
    </message>
    <message>
        <source>http://zelmar.example</source>
        <translation>http://zelmar.example</translation>
    </message>
    <message>
        <source>. Версия %1</source>
        <translation>. Версія %1</translation>
    </message>
    <message>
        <source> — тренировка</source>
        <translation> — тренування</translation>
    </message>
    <message>
        <source> — с уровня %1</source>
        <translation> — з рівня %1</translation>
    </message>
    <message>
        <source> — пауза</source>
        <translation> — призупинено</translation>
    </message>
    <message>
        <source>Уровень: %1</source>
        <translation>Рівень: %1</translation>
    </message>
    <message>
        <source>Счёт: %1</source>
        <translation>Рахунок: %1</translation>
    </message>
    <message>
        <source> — трудные числа</source>
        <translation> — складні числа</translation>
    </message>
</context>
<context>
    <name>TNameForm</name>
    <message>
        <source>Таблица рекордов</source>
        <translation>Таблиця рекордів</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>без імені</translation>
    </message>
    <message>
        <source>Введите ваше имя для таблицы рекордов:</source>
        <translation>Введіть ваше ім’я для таблиці рекордів:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ä, ö, ü, ß запишутся как ae, oe, ue, ss:</source>
        <translation>ä, ö, ü, ß буде записано як ae, oe, ue, ss:</translation>
    </message>
</context>
<context>
    <name>TNewGameForm</name>
    <message>
        <source>Новая игра</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Вид игры:</source>
        <translation>Вид гри:</translation>
    </message>
    <message>
        <source>Игра на рекорд</source>
        <translation>Гра на рекорд</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>Начальный уровень:</source>
        <translation>Початковий рівень:</translation>
    </message>
    <message>
        <source>Игра на рекорд, начатая выше уровня 0, в таблицу рекордов не заносится.</source>
        <translation>Гра на рекорд, почата вище рівня 0, до таблиці рекордів не потрапляє.</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message numerus="yes">
        <source>от %1 до %n единиц</source>
        <translation>
            <numerusform>від %1 до %n одиниці</numerusform>
            <numerusform>від %1 до %n одиниць</numerusform>
            <numerusform>від %1 до %n одиниць</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n единиц</source>
        <translation>
            <numerusform>%n одиниця</numerusform>
            <numerusform>%n одиниці</numerusform>
            <numerusform>%n одиниць</numerusform>
        </translation>
    </message>
    <message>
        <source>каждую секунду</source>
        <translation>щосекунди</translation>
    </message>
    <message numerus="yes">
        <source>каждые %n секунд</source>
        <translation>
            <numerusform>кожні %n секунду</numerusform>
            <numerusform>кожні %n секунди</numerusform>
            <numerusform>кожні %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>В каждом числе %1; новая строка приходит %2.</source>
        <translation>У кожному числі %1; новий рядок приходить %2.</translation>
    </message>
    <message>
        <source>Оформление:</source>
        <translation>Вигляд:</translation>
    </message>
    <message>
        <source>Обычное</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Для дальтоников</source>
        <translation>Для дальтоніків</translation>
    </message>
    <message>
        <source>Высокий контраст</source>
        <translation>Висока контрастність</translation>
    </message>
    <message>
        <source>Успехи…</source>
        <translation>Поступ…</translation>
    </message>
    <message>
        <source>Успехи (Ctrl+I)</source>
        <translation>Поступ (Ctrl+I)</translation>
    </message>
    <message>
        <source>Тренировка: чаще приходят числа, которые давались с трудом</source>
        <translation>Тренування: частіше приходять числа, які давалися важко</translation>
    </message>
    <message>
        <source>Трудные числа</source>
        <translation>Складні числа</translation>
    </message>
</context>
<context>
    <name>TPauseCover</name>
    <message>
        <source>Пауза</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Щелчок или P — продолжить</source>
        <translation>Клацніть або натисніть P, щоб продовжити</translation>
    </message>
    <message>
        <source>Новая игра… (Ctrl+N)</source>
        <translation>Нова гра… (Ctrl+N)</translation>
    </message>
    <message>
        <source>1 … 8 — биты строки слева направо,  ↑ ↓ — выбор строки</source>
        <translation>1 … 8 — біти рядка зліва направо,  ↑ ↓ — вибір рядка</translation>
    </message>
    <message>
        <source>P — пауза,  Ctrl+N — новая игра</source>
        <translation>P — пауза,  Ctrl+N — нова гра</translation>
    </message>
    <message>
        <source>F1 — правила,  Ctrl+H — рекорды,  Ctrl+I — успехи,  Ctrl+Q — выход</source>
        <translation>F1 — правила,  Ctrl+H — рекорди,  Ctrl+I — поступ,  Ctrl+Q — вихід</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Успехи</source>
        <translation>Поступ</translation>
    </message>
    <message>
        <source>Счёт</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Время по единицам</source>
        <translation>Час за одиницями</translation>
    </message>
    <message>
        <source>Разряды</source>
        <translation>Розряди</translation>
    </message>
    <message>
        <source>Дольше всего</source>
        <translation>Найдовше</translation>
    </message>
    <message>
        <source>С ошибками</source>
        <translation>З помилками</translation>
    </message>
    <message>
        <source>Очистить историю…</source>
        <translation>Очистити історію…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>dd.MM</translation>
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
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 сек</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>На этой неделе: игр %1, время игры %2</source>
        <translation>Цього тижня: ігор %1, час гри %2</translation>
    </message>
    <message>
        <source>Всего: игр %1, время игры %2</source>
        <translation>Усього: ігор %1, час гри %2</translation>
    </message>
    <message>
        <source>Лучший счёт в игре на рекорд: пока нет</source>
        <translation>Найкращий рахунок у грі на рекорд: поки немає</translation>
    </message>
    <message>
        <source>Лучший счёт в игре на рекорд: %1</source>
        <translation>Найкращий рахунок у грі на рекорд: %1</translation>
    </message>
    <message>
        <source>Счёт каждой игры</source>
        <translation>Рахунок кожної гри</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>На рекорд</source>
        <translation>Гра на рекорд</translation>
    </message>
    <message>
        <source>Тренировка</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>Лучший счёт: %1</source>
        <translation>Найкращий рахунок: %1</translation>
    </message>
    <message>
        <source>Среднее время на строку по числу единиц</source>
        <translation>Середній час на рядок за кількістю одиниць</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>с</source>
        <translation>сек</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Единиц: %1</source>
        <translation>Одиниць: %1</translation>
    </message>
    <message>
        <source>Ошибки по разрядам</source>
        <translation>Помилки за розрядами</translation>
    </message>
    <message>
        <source>Разряд</source>
        <translation>Розряд</translation>
    </message>
    <message>
        <source>Поставлено ошибочно</source>
        <translation>Поставлено помилково</translation>
    </message>
    <message>
        <source>%1 (2^%2)</source>
        <translation>%1 (2^%2)</translation>
    </message>
    <message>
        <source>Число</source>
        <translation>Десяткове число</translation>
    </message>
    <message>
        <source>Среднее время</source>
        <translation>Середній час</translation>
    </message>
    <message>
        <source>Чаще всего с ошибкой</source>
        <translation>Найчастіше з помилкою</translation>
    </message>
    <message>
        <source>Решено</source>
        <translation>Розв’язано</translation>
    </message>
    <message>
        <source>С ошибкой</source>
        <translation>З помилкою</translation>
    </message>
    <message>
        <source>Очистить историю</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Удалить из истории все ваши игры? Графики начнутся заново; вернуть игры будет нельзя.</source>
        <translation>Видалити з історії всі ваші ігри? Графіки почнуться заново; повернути ігри буде неможливо.</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Оставить</source>
        <translation>Залишити</translation>
    </message>
</context>
<context>
    <name>TRecordForm</name>
    <message>
        <source>Ваш рекорд: 0</source>
        <translation>Особистий рекорд: 0</translation>
    </message>
    <message>
        <source>Лучшие результаты:</source>
        <translation>Найкращі результати:</translation>
    </message>
    <message>
        <source>Таблица рекордов</source>
        <translation>Таблиця рекордів</translation>
    </message>
    <message>
        <source>Десять лучших результатов: очки и имя</source>
        <translation>Десять найкращих результатів: бали та ім’я</translation>
    </message>
    <message>
        <source>Ваш рекорд: %1</source>
        <translation>Особистий рекорд: %1</translation>
    </message>
    <message>
        <source>Лучшие результаты</source>
        <translation>Найкращі результати</translation>
    </message>
    <message>
        <source>Ваш лучший счёт в этом запуске: %1</source>
        <translation>Ваш найкращий рахунок у цьому запуску: %1</translation>
    </message>
</context>
<context>
    <name>TSpokenNotices</name>
    <message>
        <source>Ход игры</source>
        <translation>Перебіг гри</translation>
    </message>
</context>
</TS>
