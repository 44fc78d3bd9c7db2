// The reading view in Firefox ESR, headless, over WebDriver BiDi.
'use strict';
require('./engine_scenarios.js').registerReadingTest('firefox');
