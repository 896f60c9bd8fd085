<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <source>expression</source>
        <translation>вираз</translation>
    </message>
    <message>
        <source>The expression. It is composed with the buttons and the keys; Ctrl+C copies the selection, Ctrl+X cuts it, V pastes. Keys are named as on a US keyboard; on a Cyrillic layout press the keys in the same places</source>
        <translation>Вираз. Його складають кнопками й клавішами; Ctrl+C копіює виділене, Ctrl+X вирізає, V вставляє. Клавіші названо за написами на клавіатурі США; у кириличній розкладці натискайте клавіші на тих самих місцях</translation>
    </message>
    <message>
        <source>one</source>
        <translation>один</translation>
    </message>
    <message>
        <source>Inserts the digit 1. Key: 1 (also on the numeric pad)</source>
        <translation>Вставляє цифру 1. Клавіша: 1 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>two</source>
        <translation>два</translation>
    </message>
    <message>
        <source>Inserts the digit 2. Key: 2 (also on the numeric pad)</source>
        <translation>Вставляє цифру 2. Клавіша: 2 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>three</source>
        <translation>три</translation>
    </message>
    <message>
        <source>Inserts the digit 3. Key: 3 (also on the numeric pad)</source>
        <translation>Вставляє цифру 3. Клавіша: 3 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>four</source>
        <translation>чотири</translation>
    </message>
    <message>
        <source>Inserts the digit 4. Key: 4 (also on the numeric pad)</source>
        <translation>Вставляє цифру 4. Клавіша: 4 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>five</source>
        <translation>п’ять</translation>
    </message>
    <message>
        <source>Inserts the digit 5. Key: 5 (also on the numeric pad)</source>
        <translation>Вставляє цифру 5. Клавіша: 5 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>сім</translation>
    </message>
    <message>
        <source>Inserts the digit 7. Key: 7 (also on the numeric pad)</source>
        <translation>Вставляє цифру 7. Клавіша: 7 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>вісім</translation>
    </message>
    <message>
        <source>Inserts the digit 8. Key: 8 (also on the numeric pad)</source>
        <translation>Вставляє цифру 8. Клавіша: 8 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>дев’ять</translation>
    </message>
    <message>
        <source>Inserts the digit 9. Key: 9 (also on the numeric pad)</source>
        <translation>Вставляє цифру 9. Клавіша: 9 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>нуль</translation>
    </message>
    <message>
        <source>Inserts the digit 0. Key: 0 (also on the numeric pad)</source>
        <translation>Вставляє цифру 0. Клавіша: 0 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>десяткова крапка</translation>
    </message>
    <message>
        <source>Inserts the decimal point &quot;.&quot;. Key: . (also on the numeric pad)</source>
        <translation>Вставляє десяткову крапку «.». Клавіша: . (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>delete the character before the caret</source>
        <translation>видалити символ перед курсором</translation>
    </message>
    <message>
        <source>Deletes the character before the caret. Key: Backspace</source>
        <translation>Видаляє символ перед курсором. Клавіша: Backspace</translation>
    </message>
    <message>
        <source>delete the selection or the character after the caret</source>
        <translation>видалити виділене або символ після курсора</translation>
    </message>
    <message>
        <source>Deletes the selected text, or without a selection the character after the caret. Key: Delete</source>
        <translation>Видаляє виділений текст, а без виділення — символ після курсора. Клавіша: Delete</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>Inserts &quot;+&quot;. Keys: + on the numeric pad or Shift+=</source>
        <translation>Вставляє «+». Клавіші: + на цифровому блоці або Shift+=</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>мінус</translation>
    </message>
    <message>
        <source>Inserts &quot;-&quot;. Key: - (also on the numeric pad)</source>
        <translation>Вставляє «-». Клавіша: - (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>помножити</translation>
    </message>
    <message>
        <source>Inserts the multiplication sign &quot;*&quot;. Key: * on the numeric pad</source>
        <translation>Вставляє знак множення «*». Клавіша: * на цифровому блоці</translation>
    </message>
    <message>
        <source>double zero</source>
        <translation>два нулі</translation>
    </message>
    <message>
        <source>Inserts &quot;00&quot;</source>
        <translation>Вставляє «00»</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>поділити</translation>
    </message>
    <message>
        <source>Inserts the division sign &quot;/&quot;. Key: / on the numeric pad</source>
        <translation>Вставляє знак ділення «/». Клавіша: / на цифровому блоці</translation>
    </message>
    <message>
        <source>evaluate the expression</source>
        <translation>обчислити вираз</translation>
    </message>
    <message>
        <source>Evaluates the expression and shows the result in the lower line. Key: Enter</source>
        <translation>Обчислює вираз і показує результат у нижньому рядку. Клавіша: Enter</translation>
    </message>
    <message>
        <source>move the caret left</source>
        <translation>курсор ліворуч</translation>
    </message>
    <message>
        <source>Moves the caret one place to the left. Without a selection the Left arrow key does the same in the input line</source>
        <translation>Переміщує курсор на одну позицію ліворуч. Без виділення так само діє стрілка ← у рядку введення</translation>
    </message>
    <message>
        <source>move the caret right</source>
        <translation>курсор праворуч</translation>
    </message>
    <message>
        <source>Moves the caret one place to the right. Without a selection the Right arrow key does the same in the input line</source>
        <translation>Переміщує курсор на одну позицію праворуч. Без виділення так само діє стрілка → у рядку введення</translation>
    </message>
    <message>
        <source>move the caret to the start</source>
        <translation>курсор на початок</translation>
    </message>
    <message>
        <source>Moves the caret to the start of the input line. The Home key does the same in the input line</source>
        <translation>Переміщує курсор на початок рядка введення. Так само діє клавіша Home у рядку введення</translation>
    </message>
    <message>
        <source>move the caret to the end</source>
        <translation>курсор у кінець</translation>
    </message>
    <message>
        <source>Moves the caret to the end of the input line. The End key does the same in the input line</source>
        <translation>Переміщує курсор у кінець рядка введення. Так само діє клавіша End у рядку введення</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>синус</translation>
    </message>
    <message>
        <source>Sine: inserts &quot;sin()&quot; or puts the selection into &quot;sin(…)&quot;. Keys: s i n</source>
        <translation>Синус: вставляє «sin()» або бере виділене в «sin(…)». Клавіші: s i n</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>косинус</translation>
    </message>
    <message>
        <source>Cosine: inserts &quot;cos()&quot; or puts the selection into &quot;cos(…)&quot;. Keys: c o s</source>
        <translation>Косинус: вставляє «cos()» або бере виділене в «cos(…)». Клавіші: c o s</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>тангенс</translation>
    </message>
    <message>
        <source>Tangent: inserts &quot;tg()&quot; or puts the selection into &quot;tg(…)&quot;. Key: t (writes &quot;tg&quot;)</source>
        <translation>Тангенс: вставляє «tg()» або бере виділене в «tg(…)». Клавіша: t (пише «tg»)</translation>
    </message>
    <message>
        <source>cotangent</source>
        <translation>котангенс</translation>
    </message>
    <message>
        <source>Cotangent: inserts &quot;ctg()&quot; or puts the selection into &quot;ctg(…)&quot;. Keys: c t</source>
        <translation>Котангенс: вставляє «ctg()» або бере виділене в «ctg(…)». Клавіші: c t</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>модуль</translation>
    </message>
    <message>
        <source>Absolute value: inserts &quot;abs()&quot; or puts the selection into &quot;abs(…)&quot;. Keys: a b s</source>
        <translation>Модуль: вставляє «abs()» або бере виділене в «abs(…)». Клавіші: a b s</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>обернене число</translation>
    </message>
    <message>
        <source>Reciprocal: inserts &quot;1/()&quot; or puts the selection into &quot;1/(…)&quot;</source>
        <translation>Обернене число: вставляє «1/()» або бере виділене в «1/(…)»</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>ікс у квадраті</translation>
    </message>
    <message>
        <source>Square: inserts &quot;^2&quot; or puts the selection into &quot;(…)^2&quot;</source>
        <translation>Квадрат: вставляє «^2» або бере виділене в «(…)^2»</translation>
    </message>
    <message>
        <source>clear the input line</source>
        <translation>очистити рядок введення</translation>
    </message>
    <message>
        <source>Clears the input line</source>
        <translation>Очищає рядок введення</translation>
    </message>
    <message>
        <source>hexadecimal digit A</source>
        <translation>шістнадцяткова цифра A</translation>
    </message>
    <message>
        <source>Inserts the hexadecimal digit A (available in a number after &quot;$&quot;). Key: A</source>
        <translation>Вставляє шістнадцяткову цифру A (доступна в числі після «$»). Клавіша: A</translation>
    </message>
    <message>
        <source>hexadecimal digit B</source>
        <translation>шістнадцяткова цифра B</translation>
    </message>
    <message>
        <source>Inserts the hexadecimal digit B (available in a number after &quot;$&quot;). Key: B</source>
        <translation>Вставляє шістнадцяткову цифру B (доступна в числі після «$»). Клавіша: B</translation>
    </message>
    <message>
        <source>hexadecimal digit C</source>
        <translation>шістнадцяткова цифра C</translation>
    </message>
    <message>
        <source>Inserts the hexadecimal digit C (available in a number after &quot;$&quot;). Key: C</source>
        <translation>Вставляє шістнадцяткову цифру C (доступна в числі після «$»). Клавіша: C</translation>
    </message>
    <message>
        <source>hexadecimal digit D</source>
        <translation>шістнадцяткова цифра D</translation>
    </message>
    <message>
        <source>Inserts the hexadecimal digit D (available in a number after &quot;$&quot;). Key: D</source>
        <translation>Вставляє шістнадцяткову цифру D (доступна в числі після «$»). Клавіша: D</translation>
    </message>
    <message>
        <source>hexadecimal digit E</source>
        <translation>шістнадцяткова цифра E</translation>
    </message>
    <message>
        <source>Inserts the hexadecimal digit E (available in a number after &quot;$&quot;). Key: E</source>
        <translation>Вставляє шістнадцяткову цифру E (доступна в числі після «$»). Клавіша: E</translation>
    </message>
    <message>
        <source>hexadecimal digit F</source>
        <translation>шістнадцяткова цифра F</translation>
    </message>
    <message>
        <source>Inserts the hexadecimal digit F (available in a number after &quot;$&quot;). Key: F</source>
        <translation>Вставляє шістнадцяткову цифру F (доступна в числі після «$»). Клавіша: F</translation>
    </message>
    <message>
        <source>hexadecimal prefix</source>
        <translation>шістнадцятковий префікс</translation>
    </message>
    <message>
        <source>Inserts &quot;$&quot;, the start of a hexadecimal number, and turns on the digits A–F. Key: Shift+4</source>
        <translation>Вставляє «$», початок шістнадцяткового числа, і вмикає цифри A–F. Клавіша: Shift+4</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шість</translation>
    </message>
    <message>
        <source>Inserts the digit 6. Key: 6 (also on the numeric pad)</source>
        <translation>Вставляє цифру 6. Клавіша: 6 (також на цифровому блоці)</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>квадратний корінь</translation>
    </message>
    <message>
        <source>Square root: inserts &quot;sqrt()&quot; or puts the selection into &quot;sqrt(…)&quot;. Keys: s q r t</source>
        <translation>Квадратний корінь: вставляє «sqrt()» або бере виділене в «sqrt(…)». Клавіші: s q r t</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>натуральний логарифм</translation>
    </message>
    <message>
        <source>Natural logarithm: inserts &quot;ln()&quot; or puts the selection into &quot;ln(…)&quot;. Keys: l n</source>
        <translation>Натуральний логарифм: вставляє «ln()» або бере виділене в «ln(…)». Клавіші: l n</translation>
    </message>
    <message>
        <source>result</source>
        <translation>результат</translation>
    </message>
    <message>
        <source>The result of the evaluation (after &quot;=&quot; or Enter) or an error message</source>
        <translation>Результат обчислення (після «=» або Enter) чи повідомлення про помилку</translation>
    </message>
    <message>
        <source>clear the result line</source>
        <translation>очистити рядок результату</translation>
    </message>
    <message>
        <source>Clears the result line</source>
        <translation>Очищає рядок результату</translation>
    </message>
    <message>
        <source>arcsine</source>
        <translation>арксинус</translation>
    </message>
    <message>
        <source>Arcsine: inserts &quot;arcsin()&quot; or puts the selection into &quot;arcsin(…)&quot;. Keys: a r c s i n</source>
        <translation>Арксинус: вставляє «arcsin()» або бере виділене в «arcsin(…)». Клавіші: a r c s i n</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>пі</translation>
    </message>
    <message>
        <source>Inserts the number π (&quot;pi&quot;). Keys: p i</source>
        <translation>Вставляє число π («pi»). Клавіші: p i</translation>
    </message>
    <message>
        <source>arccosine</source>
        <translation>арккосинус</translation>
    </message>
    <message>
        <source>Arccosine: inserts &quot;arccos()&quot; or puts the selection into &quot;arccos(…)&quot;. Keys: a r c c o s</source>
        <translation>Арккосинус: вставляє «arccos()» або бере виділене в «arccos(…)». Клавіші: a r c c o s</translation>
    </message>
    <message>
        <source>secant</source>
        <translation>секанс</translation>
    </message>
    <message>
        <source>Secant: inserts &quot;sec()&quot; or puts the selection into &quot;sec(…)&quot;. Keys: s e c</source>
        <translation>Секанс: вставляє «sec()» або бере виділене в «sec(…)». Клавіші: s e c</translation>
    </message>
    <message>
        <source>arctangent</source>
        <translation>арктангенс</translation>
    </message>
    <message>
        <source>Arctangent: inserts &quot;arctg()&quot; or puts the selection into &quot;arctg(…)&quot;. Keys: a r c t</source>
        <translation>Арктангенс: вставляє «arctg()» або бере виділене в «arctg(…)». Клавіші: a r c t</translation>
    </message>
    <message>
        <source>arccotangent</source>
        <translation>арккотангенс</translation>
    </message>
    <message>
        <source>Arccotangent: inserts &quot;arcctg()&quot; or puts the selection into &quot;arcctg(…)&quot;. Keys: a r c c t</source>
        <translation>Арккотангенс: вставляє «arcctg()» або бере виділене в «arcctg(…)». Клавіші: a r c c t</translation>
    </message>
    <message>
        <source>cosecant</source>
        <translation>косеканс</translation>
    </message>
    <message>
        <source>Cosecant: inserts &quot;cosec()&quot; or puts the selection into &quot;cosec(…)&quot;. Keys: c o s e c</source>
        <translation>Косеканс: вставляє «cosec()» або бере виділене в «cosec(…)». Клавіші: c o s e c</translation>
    </message>
    <message>
        <source>x to the power y</source>
        <translation>ікс у степені ігрек</translation>
    </message>
    <message>
        <source>Power: inserts &quot;^()&quot; for the exponent or puts the selection into &quot;(…)^()&quot;. The &quot;^&quot; sign alone: Shift+6</source>
        <translation>Степінь: вставляє «^()» для показника або бере виділене в «(…)^()». Знак «^» окремо: Shift+6</translation>
    </message>
    <message>
        <source>x cubed</source>
        <translation>ікс у кубі</translation>
    </message>
    <message>
        <source>Cube: inserts &quot;^3&quot; or puts the selection into &quot;(…)^3&quot;</source>
        <translation>Куб: вставляє «^3» або бере виділене в «(…)^3»</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <translation>число Ейлера</translation>
    </message>
    <message>
        <source>Inserts the number e (&quot;exp&quot;). Keys: e x p</source>
        <translation>Вставляє число e («exp»). Клавіші: e x p</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>кубічний корінь</translation>
    </message>
    <message>
        <source>Cube root: inserts &quot;^(1/3)&quot; or puts the selection into &quot;(…)^(1/3)&quot;</source>
        <translation>Кубічний корінь: вставляє «^(1/3)» або бере виділене в «(…)^(1/3)»</translation>
    </message>
    <message>
        <source>common logarithm</source>
        <translation>десятковий логарифм</translation>
    </message>
    <message>
        <source>Common logarithm: inserts &quot;lg()&quot; or puts the selection into &quot;lg(…)&quot;. Keys: l g</source>
        <translation>Десятковий логарифм: вставляє «lg()» або бере виділене в «lg(…)». Клавіші: l g</translation>
    </message>
    <message>
        <source>binary prefix</source>
        <translation>двійковий префікс</translation>
    </message>
    <message>
        <source>Inserts &quot;%&quot;, the start of a binary number, and turns off the digits 2–9. Key: Shift+5</source>
        <translation>Вставляє «%», початок двійкового числа, і вимикає цифри 2–9. Клавіша: Shift+5</translation>
    </message>
    <message>
        <source>arccosecant</source>
        <translation>арккосеканс</translation>
    </message>
    <message>
        <source>Arccosecant: inserts &quot;arccosec()&quot; or puts the selection into &quot;arccosec(…)&quot;. Keys: a r c c o s e c</source>
        <translation>Арккосеканс: вставляє «arccosec()» або бере виділене в «arccosec(…)». Клавіші: a r c c o s e c</translation>
    </message>
    <message>
        <source>arcsecant</source>
        <translation>арксеканс</translation>
    </message>
    <message>
        <source>Arcsecant: inserts &quot;arcsec()&quot; or puts the selection into &quot;arcsec(…)&quot;. Keys: a r c s e c</source>
        <translation>Арксеканс: вставляє «arcsec()» або бере виділене в «arcsec(…)». Клавіші: a r c s e c</translation>
    </message>
    <message>
        <source>parentheses</source>
        <translation>дужки</translation>
    </message>
    <message>
        <source>Parentheses: inserts &quot;()&quot; or puts the selection into parentheses. Alone: Shift+9 for &quot;(&quot;, Shift+0 for &quot;)&quot;</source>
        <translation>Дужки: вставляє «()» або бере виділене в дужки. Окремо: Shift+9 для «(», Shift+0 для «)»</translation>
    </message>
    <message>
        <source>scientific calculator</source>
        <translation>науковий калькулятор</translation>
    </message>
</context>
</TS>
