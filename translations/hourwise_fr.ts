<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Calculator</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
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
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Clear the memory (Ctrl+L)</source>
        <translation>Effacer la mémoire (Ctrl+L)</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel mémoire</translation>
    </message>
    <message>
        <source>Show the number in the memory (Ctrl+R)</source>
        <translation>Afficher le nombre en mémoire (Ctrl+R)</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Mise en mémoire</translation>
    </message>
    <message>
        <source>Store the number shown in the memory (Ctrl+M)</source>
        <translation>Mettre en mémoire le nombre affiché (Ctrl+M)</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>Ajout à la mémoire</translation>
    </message>
    <message>
        <source>Add the number shown to the memory (Ctrl+P)</source>
        <translation>Ajouter le nombre affiché à la mémoire (Ctrl+P)</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Change the sign (F9)</source>
        <translation>Changer de signe (F9)</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Divide (/)</source>
        <translation>Diviser (/)</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Multiply (*)</source>
        <translation>Multiplier (*)</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Subtract (-)</source>
        <translation>Soustraire (-)</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Add (+)</source>
        <translation>Additionner (+)</translation>
    </message>
    <message>
        <source>√</source>
        <translation>√</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Square root (@)</source>
        <translation>Racine carrée (@)</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Percent: after + or − that percentage of the first number (%)</source>
        <translation>Pourcentage&#xa0;: après + ou −, ce pourcentage du premier nombre (%)</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Reciprocal (R)</source>
        <translation>Inverse (R)</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Equals (Enter or =)</source>
        <translation>Égal (Entrée ou =)</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Delete the last digit typed (Backspace)</source>
        <translation>Effacer le dernier chiffre saisi (Retour arrière)</translation>
    </message>
    <message>
        <source>CE</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>Effacer la saisie</translation>
    </message>
    <message>
        <source>Clear the number shown (Delete)</source>
        <translation>Effacer le nombre affiché (Suppr)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear the calculation (Esc)</source>
        <translation>Effacer le calcul (Échap)</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Memory in use</source>
        <translation>Mémoire utilisée</translation>
    </message>
    <message>
        <source>The memory holds a number</source>
        <translation>La mémoire contient un nombre</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Chiffre %1</translation>
    </message>
    <message>
        <source>Digit %1 (%1)</source>
        <translation>Chiffre %1 (%1)</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Decimal separator (%1 or .)</source>
        <translation>Séparateur décimal (%1 ou .)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the calculator and keep the number shown</source>
        <translation>Fermer la calculatrice et garder le nombre affiché</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close the calculator</source>
        <translation>Fermer la calculatrice</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>Mémoire vide</translation>
    </message>
</context>
<context>
    <name>CalculatorEngine</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CurrencyEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
</context>
<context>
    <name>EarningsChain</name>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
</context>
<context>
    <name>GuardedHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>MonthCalendar</name>
    <message>
        <source>Today: %1</source>
        <translation>Aujourd’hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Outside this month</source>
        <translation>Hors de ce mois</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semaine %1</translation>
    </message>
</context>
<context>
    <name>NoDisplayNotice</name>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY et WAYLAND_DISPLAY ne sont pas définies</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not answer</source>
        <translation>DISPLAY=%1 ne répond pas</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 does not answer</source>
        <translation>WAYLAND_DISPLAY=%1 ne répond pas</translation>
    </message>
    <message>
        <source>DISPLAY=%1 and WAYLAND_DISPLAY=%2 do not answer</source>
        <translation>DISPLAY=%1 et WAYLAND_DISPLAY=%2 ne répondent pas</translation>
    </message>
    <message>
        <source>%1: cannot open a display: no X11 or Wayland desktop is reachable (%2)</source>
        <extracomment>%1 is the program&apos;s command name, %2 the cause.</extracomment>
        <translation>%1 : impossible d’ouvrir un affichage : aucun bureau X11 ou Wayland n’est accessible (%2)</translation>
    </message>
</context>
<context>
    <name>SpokenResults</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos de Hourwise</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Hourwise developers</source>
        <translation>Copyright © 2026 Les développeurs de Hourwise</translation>
    </message>
    <message>
        <source>Contact info:</source>
        <translation>Contact&#xa0;:</translation>
    </message>
    <message>
        <source>Website: </source>
        <translation>Site web&#xa0;: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hourwise icon: a pile of gold coins</source>
        <translation>Icône de Hourwise&#xa0;: une pile de pièces d’or</translation>
    </message>
</context>
<context>
    <name>TfrmCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd’hui</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Aller au&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Start time of working hours cannot be the same or above its end time.</source>
        <translation>L’heure de début du travail doit précéder l’heure de fin.</translation>
    </message>
    <message>
        <source>End time of work hours cannot be the same or below its start time.</source>
        <translation>L’heure de fin du travail doit suivre l’heure de début.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be earlier than the end time of work hours.</source>
        <translation>Les heures supplémentaires ne peuvent pas commencer avant la fin du travail.</translation>
    </message>
    <message>
        <source>Start time of overtime cannot be the same or above its end time.</source>
        <translation>L’heure de début des heures supplémentaires doit précéder l’heure de fin.</translation>
    </message>
    <message>
        <source>End time of overtime cannot be the same or below its start time.</source>
        <translation>L’heure de fin des heures supplémentaires doit suivre l’heure de début.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source> Work Hours </source>
        <translation> Heures de travail </translation>
    </message>
    <message>
        <source> Rates </source>
        <translation> Taux horaires </translation>
    </message>
    <message>
        <source> Salary Calculation </source>
        <translation> Calcul du salaire </translation>
    </message>
    <message>
        <source>Work hours:</source>
        <translation>Horaires&#xa0;:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Salary rate:</source>
        <translation>Salaire&#xa0;:</translation>
    </message>
    <message>
        <source>Overtime rate:</source>
        <translation>Heures sup.&#xa0;:</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>par heure</translation>
    </message>
    <message>
        <source>Salary calculation for 1 day:</source>
        <translation>Calcul du salaire pour 1 jour&#xa0;:</translation>
    </message>
    <message>
        <source>Gross income:</source>
        <translation>Salaire brut&#xa0;:</translation>
    </message>
    <message>
        <source>Tax rate:</source>
        <translation>Taux d’impôt&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax deduction:</source>
        <translation>Impôt retenu&#xa0;:</translation>
    </message>
    <message>
        <source>Net income:</source>
        <translation>Salaire net&#xa0;:</translation>
    </message>
    <message>
        <source>Salary calculation for</source>
        <translation>Calcul du salaire pour</translation>
    </message>
    <message>
        <source>working days:</source>
        <translation>jours ouvrés&#xa0;:</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
    <message>
        <source>Overtime:</source>
        <translation>H. sup.&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Reset All</source>
        <translation>&amp;Tout réinitialiser</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Start of work</source>
        <translation>Début du travail</translation>
    </message>
    <message>
        <source>End of work</source>
        <translation>Fin du travail</translation>
    </message>
    <message>
        <source>Work hours</source>
        <translation>Heures de travail</translation>
    </message>
    <message>
        <source>Overtime</source>
        <translation>Heures supplémentaires</translation>
    </message>
    <message>
        <source>Start of overtime</source>
        <translation>Début des heures supplémentaires</translation>
    </message>
    <message>
        <source>End of overtime</source>
        <translation>Fin des heures supplémentaires</translation>
    </message>
    <message>
        <source>Overtime hours</source>
        <translation>Nombre d’heures supplémentaires</translation>
    </message>
    <message>
        <source>Salary rate per hour</source>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Overtime rate per hour</source>
        <translation>Salaire horaire des heures supplémentaires</translation>
    </message>
    <message>
        <source>Tax rate, one day</source>
        <translation>Taux d’impôt pour un jour</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Tax rate, working days</source>
        <translation>Taux d’impôt pour les jours ouvrés</translation>
    </message>
    <message>
        <source>Gross income, one day</source>
        <translation>Salaire brut pour un jour</translation>
    </message>
    <message>
        <source>Tax deduction, one day</source>
        <translation>Impôt retenu pour un jour</translation>
    </message>
    <message>
        <source>Net income, one day</source>
        <translation>Salaire net pour un jour</translation>
    </message>
    <message>
        <source>Gross income, working days</source>
        <translation>Salaire brut pour les jours ouvrés</translation>
    </message>
    <message>
        <source>Tax deduction, working days</source>
        <translation>Impôt retenu pour les jours ouvrés</translation>
    </message>
    <message>
        <source>Net income, working days</source>
        <translation>Salaire net pour les jours ouvrés</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Works out the pay for a day and for a number of working days.</source>
        <translation>Calcule le salaire d’une journée et de plusieurs jours ouvrés.</translation>
    </message>
    <message>
        <source>Hourwise</source>
        <translation>Hourwise</translation>
    </message>
</context>
</TS>
