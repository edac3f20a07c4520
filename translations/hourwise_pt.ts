<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>CalculatorDialog</name>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Limpar memória</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Limpar a memória (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memória</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Mostrar o número que está na memória (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Guardar na memória</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Guardar na memória o número apresentado (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Somar à memória</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Somar à memória o número apresentado (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Trocar sinal</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Trocar o sinal (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Dividir (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Multiplicar (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Subtrair (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Somar (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Raiz quadrada (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Percentagem: após + ou −, essa percentagem do primeiro número (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Inverso (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Igual (Enter ou =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retrocesso</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>Apagar o último algarismo escrito (Retrocesso)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Limpar entrada</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Limpar o número apresentado (Delete)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Limpar o cálculo (Esc)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Memória em uso</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>A memória contém um número</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Algarismo %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Algarismo %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Separador decimal (%1 ou .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Fechar a calculadora e manter o número apresentado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Fechar a calculadora</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Memória vazia</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Capacidade excedida em vírgula flutuante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de vírgula flutuante inválida</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Hoje: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Fora deste mês</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semana %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY e WAYLAND_DISPLAY não estão definidas</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 não responde</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 não responde</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 e WAYLAND_DISPLAY=%2 não respondem</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1: não é possível abrir um ecrã: nenhum ambiente de trabalho X11 ou Wayland está acessível (%2)</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca do Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 Os programadores do Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Sítio web: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Ícone do Hourwise: uma pilha de moedas de ouro</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Ir para:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>A hora de início do trabalho tem de ser anterior à hora de fim.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>A hora de fim do trabalho tem de ser posterior à hora de início.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>As horas extra não podem começar antes do fim do horário de trabalho.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>A hora de início das horas extra tem de ser anterior à hora de fim.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>A hora de fim das horas extra tem de ser posterior à hora de início.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Capacidade excedida em vírgula flutuante</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Horário de trabalho </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Valores por hora </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Cálculo do vencimento </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Horário:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>às</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Salário:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Hora extra:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>por hora</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Vencimento de 1 dia:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Ilíquido:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Imposto:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Retenção:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Líquido:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Vencimento de</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>dias úteis:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>Horas extra:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;Repor tudo</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Início do trabalho</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Fim do trabalho</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Horas de trabalho</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Horas extra</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Início das horas extra</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Fim das horas extra</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Número de horas extra</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Salário por hora</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Valor da hora extra</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Taxa de imposto de um dia</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Taxa de imposto dos dias úteis</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Vencimento ilíquido de um dia</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Retenção na fonte de um dia</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Vencimento líquido de um dia</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Vencimento ilíquido dos dias úteis</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Retenção na fonte dos dias úteis</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Vencimento líquido dos dias úteis</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Repor tudo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Calcula o vencimento de um dia e de vários dias úteis.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
