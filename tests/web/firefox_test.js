// The page in Firefox ESR, headless, over WebDriver BiDi.
'use strict';
require('./engine_scenarios.js').registerEngineTests('firefox');
